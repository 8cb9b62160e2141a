#pragma once

#include <QString>

/// The lifetime of the static services: they start afresh with this object and are released with it.
class Services
{
public:
    explicit Services(const QString &envUrl);
    ~Services();

    Q_DISABLE_COPY_MOVE(Services)
};
