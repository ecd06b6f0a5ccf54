#include "qt/view.h"
int main() { return 0; }
