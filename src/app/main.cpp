#include <cstdio>

int main(int, char**) {
  std::puts("Tolvenna");
  return 0;
}
