#pragma once

#include "services/Shell.h"

/// The one place that makes pages, so that no page needs to know another.
Page *makePage(PageId id, PageStack &navigator, const std::any &data);
