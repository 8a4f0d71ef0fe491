// To be written.
#include "cli/Commands.h"
