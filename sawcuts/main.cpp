// sawcuts: the settings and the cut list of a polygonal form. Command-line arguments are
// ignored.
#include <cstdio>

#include "dialogue.h"

int main() { return cut_list_dialogue(stderr); }
