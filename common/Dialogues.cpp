#include "common/Dialogues.h"
