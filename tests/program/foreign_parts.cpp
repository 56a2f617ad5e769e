// Modules that stand where the program looks for its parts but are not them: one that says it
// belongs to another version of the program (as either part), and a shared object without either
// part's entry.
#include "program/desktop_part.h"

#ifdef OSTRANA_PART_OF_ANOTHER_VERSION
namespace {
constexpr ostrana::DesktopPart kDesktop{"0.9", nullptr};
constexpr ostrana::PrintersPart kPrinters{"0.9", nullptr, nullptr, nullptr};
}  // namespace

extern "C" __attribute__((visibility("default"))) const ostrana::DesktopPart*
ostrana_desktop_part() {
  return &kDesktop;
}

extern "C" __attribute__((visibility("default"))) const ostrana::PrintersPart*
ostrana_printers_part() {
  return &kPrinters;
}
#else
extern "C" __attribute__((visibility("default"))) int ostrana_something_else() {
  return 0;
}
#endif
