#include <cstdio>

int main() {
  std::puts("threetables-sim: no commands yet");
  return 0;
}
