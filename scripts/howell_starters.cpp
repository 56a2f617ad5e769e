// Finds the starters of the complete Howells for 8 to 15 tables (movements/howell_library.cpp):
// for each, over the group Z_b^m of order n = 2T - 1 and its direction set D, distinct c_1 ...
// c_{T-1} such that every c_k - a_k and c_k + a_k, with c0 the one element left, make up the
// group, and D holds exactly one of c_k - a_k and c_k + a_k. A depth-first search over the c_k in
// an order shuffled by a generator seeded with T. For n = 21 it first tries every set of the
// group whose +-1 sequence has the autocorrelations 1 and -3 alone, in the order of their bits,
// until one has a starter.
//   g++ -O2 -std=c++20 -o /tmp/howell_starters scripts/howell_starters.cpp && /tmp/howell_starters
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

struct Group {
  int b, m, n;
  int Add(int x, int y) const {
    int r = 0;
    for (int i = 0, p = 1; i < m; ++i, p *= b, x /= b, y /= b) {
      r += ((x % b + y % b) % b) * p;
    }
    return r;
  }
  int Neg(int x) const {
    int r = 0;
    for (int i = 0, p = 1; i < m; ++i, p *= b, x /= b) {
      r += ((b - x % b) % b) * p;
    }
    return r;
  }
  int Sub(int x, int y) const { return Add(x, Neg(y)); }
};

// +1 on the squares of GF(b^m) and 0, x^m being the sum of low[i] x^i.
std::vector<int> FieldSquares(const Group& g, const std::vector<int>& low) {
  auto mul = [&](int x, int y) {
    std::vector<int> a(g.m), c(2 * g.m, 0), d(g.m);
    for (int i = 0; i < g.m; ++i, x /= g.b, y /= g.b) {
      a[i] = x % g.b;
      d[i] = y % g.b;
    }
    for (int i = 0; i < g.m; ++i)
      for (int j = 0; j < g.m; ++j)
        c[i + j] = (c[i + j] + a[i] * d[j]) % g.b;
    for (int k = 2 * g.m - 1; k >= g.m; --k) {
      const int co = c[k];
      c[k] = 0;
      for (int i = 0; i < g.m; ++i)
        c[k - g.m + i] = (c[k - g.m + i] + co * low[i]) % g.b;
    }
    int r = 0;
    for (int i = 0, p = 1; i < g.m; ++i, p *= g.b)
      r += c[i] * p;
    return r;
  };
  std::vector<int> v(g.n, -1);
  v[0] = 1;
  for (int x = 1; x < g.n; ++x)
    v[mul(x, x)] = 1;
  return v;
}

bool Starter(int T, const Group& g, const std::vector<int>& v) {
  const int n = g.n;
  std::vector<int> a;
  std::vector<bool> took(n, false);
  for (int x = 1; x < n; ++x)
    if (!took[g.Neg(x)]) {
      a.push_back(x);
      took[x] = true;
    }
  std::mt19937 rng(T);
  std::vector<int> c(T - 1);
  std::vector<bool> usedSet(n, false), usedOff(n, false);
  std::function<bool(int)> dfs = [&](int k) -> bool {
    if (k == T - 1) {
      for (int x = 0; x < n; ++x)
        if (!usedOff[x])
          return !usedSet[x];
      return false;
    }
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i)
      order[i] = i;
    std::shuffle(order.begin(), order.end(), rng);
    for (int ck : order) {
      const int p = g.Sub(ck, a[k]), q = g.Add(ck, a[k]);
      if (usedSet[ck] || p == q || usedOff[p] || usedOff[q] || v[p] == v[q])
        continue;
      usedSet[ck] = usedOff[p] = usedOff[q] = true;
      c[k] = ck;
      if (dfs(k + 1))
        return true;
      usedSet[ck] = usedOff[p] = usedOff[q] = false;
    }
    return false;
  };
  if (!dfs(0))
    return false;
  int c0 = 0;
  for (int x = 0; x < n; ++x)
    if (!usedOff[x])
      c0 = x;
  std::printf("%d tables: c0 %d, c {", T, c0);
  for (int k = 0; k < T - 1; ++k)
    std::printf("%d%s", c[k], k + 2 < T ? ", " : "}\n");
  return true;
}

}  // namespace

int main() {
  for (int T = 8; T <= 15; ++T) {
    const int n = 2 * T - 1;
    Group g{n, 1, n};
    if (n == 25)
      g = {5, 2, 25};
    if (n == 27)
      g = {3, 3, 27};
    std::vector<int> v(n, -1);
    if (n == 15) {
      for (int x : {0, 1, 2, 4, 5, 8, 10})
        v[x] = 1;  // Singer
    } else if (n == 25) {
      v = FieldSquares(g, {3, 4});  // x^2 = 4x + 3
    } else if (n == 27) {
      v = FieldSquares(g, {2, 1, 0});  // x^3 = x + 2
    } else if (n != 21) {
      v[0] = 1;
      for (int x = 1; x < n; ++x)
        v[(x * x) % n] = 1;
    }
    if (n != 21) {
      Starter(T, g, v);
      continue;
    }
    for (std::uint32_t mask = 1; mask < (1U << n); mask += 2) {  // 0 in the set
      bool optimal = true;
      for (int d = 1; d <= n / 2 && optimal; ++d) {
        const std::uint32_t turned = ((mask >> d) | (mask << (n - d))) & ((1U << n) - 1);
        const int c = n - 2 * __builtin_popcount(turned ^ mask);
        optimal = c == 1 || c == -3;
      }
      if (!optimal)
        continue;
      for (int i = 0; i < n; ++i)
        v[i] = (mask >> i & 1U) != 0 ? 1 : -1;
      if (Starter(T, g, v)) {
        std::printf("  the set 0x%X\n", mask);
        break;
      }
    }
  }
}
