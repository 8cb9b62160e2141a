#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

/// An object that holds the state and behaviour of something on screen. A `LayoutHost` draws it with the
/// QML file that is named after its class, `NameLayout.qml`.
class Presentable : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")

public:
    /// Takes the layout down first, so that no binding reads an object that is half destroyed.
    struct Drop {
        void operator()(Presentable *subject) const
        {
            emit subject->dropping();
            delete subject;
        }
    };

signals:
    void dropping();
};

template<typename Subject>
using Presented = std::unique_ptr<Subject, Presentable::Drop>;
