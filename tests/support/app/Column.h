#pragma once

#include "platform/ui/RowModel.h"
#include "support/core/Testing.h"

/// What each row of a list holds under one of its names, as a person reads it.
inline QStringList column(const Rows *rows, const QByteArray &name)
{
    const int role = rows->roleNames().key(name);
    QStringList texts;
    for (int row = 0; row < rows->count(); ++row)
        texts << seen(rows->data(rows->index(row), role).toString());
    return texts;
}
