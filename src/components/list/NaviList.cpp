/*
 * Picks the arrow picture that matches the row's highlight.
 */
#include "components/list/NaviList.h"

#include "utils/SourceData.h"

QString NaviList::arrowImg() const
{
    return bg ? SourceData::menuArrowBtnSelected : SourceData::menuArrowBtn;
}
