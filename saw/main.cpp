// sawangles: table-saw settings for polygonal forms. Command-line arguments are ignored.
#include "dialogue.h"

int main() { return dialogue(); }
