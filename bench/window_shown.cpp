// Times one start of a windowed program from outside it, with no help from the program: starts
// COMMAND pinned to CPU, watches the X display for the first top-level window the program maps,
// and for the first pixels drawn into that window after it is mapped (the X server's Damage
// extension reports them), then ends the program. Prints one line:
//   MAP_US PAINT_US WIDTH HEIGHT TITLE
// the microseconds from just before the program was started to the window being mapped and to its
// first paint, the window's size and its title. Used by bench/window_start.sh, on a display where
// no other client makes windows.
//   window_shown CPU TIMEOUT_S LOG COMMAND [ARGUMENT...]
// LOG takes the program's standard output and error. Exits 1 when the program ends, or the time
// runs out, before its window is painted; 2 for a wrong command line or no display.
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace {

using Clock = std::chrono::steady_clock;

long long MicrosecondsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
}

// Starts the command in a child pinned to the CPU, its output to the log. Returns its pid.
pid_t Start(int cpu, const char* log, char** command) {
  const pid_t pid = fork();
  if (pid != 0) {
    return pid;
  }
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  CPU_SET(cpu, &cpus);
  const int out = open(log, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (sched_setaffinity(0, sizeof cpus, &cpus) != 0 || out < 0 || dup2(out, 1) < 0 ||
      dup2(out, 2) < 0) {
    _exit(127);
  }
  execvp(command[0], command);
  _exit(127);
}

// The window's title as the program set it (_NET_WM_NAME, else WM_NAME), or empty.
std::string Title(xcb_connection_t* x, xcb_window_t window) {
  const char kNetWmName[] = "_NET_WM_NAME";
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, sizeof kNetWmName - 1, kNetWmName), nullptr),
      &std::free);
  for (const xcb_atom_t name :
       {atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE}, xcb_atom_t{XCB_ATOM_WM_NAME}}) {
    if (name == XCB_ATOM_NONE) {
      continue;
    }
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(
            x, xcb_get_property(x, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
        &std::free);
    if (property && xcb_get_property_value_length(property.get()) > 0) {
      return std::string(static_cast<const char*>(xcb_get_property_value(property.get())),
                         static_cast<std::size_t>(xcb_get_property_value_length(property.get())));
    }
  }
  return {};
}

void End(pid_t pid) {
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fputs("usage: window_shown CPU TIMEOUT_S LOG COMMAND [ARGUMENT...]\n", stderr);
    return 2;
  }
  const int cpu = std::atoi(argv[1]);
  const auto timeout = std::chrono::seconds(std::atoi(argv[2]));

  // Closed on every way out, even when it failed to open.
  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
      xcb_connect(nullptr, nullptr), &xcb_disconnect);
  xcb_connection_t* x = connection.get();
  if (xcb_connection_has_error(x) != 0) {
    std::fputs("window_shown: cannot open the display\n", stderr);
    return 2;
  }
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
  if (damage == nullptr || damage->present == 0) {
    std::fputs("window_shown: the display has no Damage extension\n", stderr);
    return 2;
  }
  // The extension answers only a client that has asked for its version.
  std::free(xcb_damage_query_version_reply(
      x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t substructure = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &substructure);
  // A round trip: the server sees the program's windows made only after it holds the selection.
  std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

  const Clock::time_point start = Clock::now();
  const pid_t pid = Start(cpu, argv[3], argv + 4);
  if (pid < 0) {
    std::perror("window_shown: fork");
    return 2;
  }

  // Every top-level window the program makes gets a damage record as soon as it exists, long
  // before the program can draw into it; the one mapped first is the one timed. The windows
  // watched, each with its size.
  std::map<xcb_window_t, std::pair<int, int>> sizes;
  xcb_window_t shown = XCB_WINDOW_NONE;
  long long mapped_us = 0;
  int width = 0;
  int height = 0;
  while (true) {
    xcb_generic_event_t* event = xcb_poll_for_event(x);
    if (event == nullptr) {
      if (xcb_connection_has_error(x) != 0) {
        std::fputs("window_shown: the display went away\n", stderr);
        End(pid);
        return 1;
      }
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        std::fprintf(stderr, "window_shown: %s ended (%s %d) before its window was painted\n",
                     argv[4], WIFEXITED(status) ? "exit status" : "signal",
                     WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
        return 1;
      }
      if (Clock::now() - start > timeout) {
        std::fprintf(stderr, "window_shown: no window painted in %s s\n", argv[2]);
        End(pid);
        return 1;
      }
      // Wakes for the display, or every 50 ms to see whether the program has ended.
      pollfd display{xcb_get_file_descriptor(x), POLLIN, 0};
      poll(&display, 1, 50);
      continue;
    }
    const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
    const int type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
      if (created->parent == root && created->override_redirect == 0) {
        const xcb_damage_damage_t record = xcb_generate_id(x);
        xcb_damage_create(x, record, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(x);
        sizes[created->window] = {created->width, created->height};
      }
    } else if (type == XCB_CONFIGURE_NOTIFY) {
      const auto* configured = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
      if (sizes.contains(configured->window)) {
        sizes[configured->window] = {configured->width, configured->height};
      }
    } else if (type == XCB_MAP_NOTIFY) {
      const auto* mapped = reinterpret_cast<const xcb_map_notify_event_t*>(event);
      if (shown == XCB_WINDOW_NONE && sizes.contains(mapped->window)) {
        shown = mapped->window;
        mapped_us = MicrosecondsSince(start);
        std::tie(width, height) = sizes[shown];
      }
    } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
      const auto* drawn = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
      if (shown != XCB_WINDOW_NONE && drawn->drawable == shown) {
        const long long painted_us = MicrosecondsSince(start);
        const std::string title = Title(x, shown);
        End(pid);
        std::printf("%lld %lld %d %d %s\n", mapped_us, painted_us, width, height, title.c_str());
        return 0;
      }
      // Drawing before the window is mapped is not its first paint: the record reports again
      // only once emptied.
      xcb_damage_subtract(x, drawn->damage, XCB_NONE, XCB_NONE);
      xcb_flush(x);
    }
  }
}
