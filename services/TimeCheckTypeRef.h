#pragma once
#include "core/TimeCheckType.h"
