#include <cstdio>

int main() {
  std::puts("threetables: the desktop window is not built yet; it would open the world-1 level map.");
  return 0;
}
