#pragma once

#include <QObject>

/// Reads the phone's build properties file into `NativeDeviceProperties`.
class NativeDeviceInfo : public QObject
{
    Q_OBJECT

public:
    /// The file name has no effect: the system's own file is always the one that is read.
    explicit NativeDeviceInfo(const QString &fileName = {}, bool debug = false);

    bool getDebug() const { return m_debug; }
    void setDebug(bool debug) { m_debug = debug; }

    /// Throws `std::runtime_error`, having changed nothing, when the file cannot be read.
    void parse();

signals:
    /// Comes before `parse` returns.
    void PROPERTIES_PARSED();

private:
    bool m_debug;
};
