#include <cstdio>

int main() {
    std::puts("letterloom");
    return 0;
}
