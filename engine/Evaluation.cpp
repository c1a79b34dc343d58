#include "engine/Evaluation.h"
