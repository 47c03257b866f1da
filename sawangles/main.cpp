// sawangles: table-saw settings for polygonal forms. Command-line arguments are ignored.
#include "sawangles/dialogue.h"

int main() { return dialogue(); }
