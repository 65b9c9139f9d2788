#pragma once
// The words of this folder pass through translate() (core/translate.h), which
// sits in core/ so that the report, below this folder, translates its words too.
#include "core/translate.h"
