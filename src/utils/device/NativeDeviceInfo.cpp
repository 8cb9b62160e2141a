#include "utils/device/NativeDeviceInfo.h"

#include "platform/device/Device.h"
#include "utils/device/NativeDeviceProperties.h"

#include <QRegularExpression>

#include <stdexcept>

namespace {

constexpr auto propertiesPath = "/system/build.prop";

/// The text between the first "=" and the next; the null string when the line has none.
QString valueOf(const QString &line)
{
    return line.split('=').value(1);
}

} // namespace

NativeDeviceInfo::NativeDeviceInfo(const QString & /*fileName*/, bool debug)
    : m_debug(debug)
{
}

void NativeDeviceInfo::parse()
{
    const std::optional<QByteArray> bytes = Device::current().readFile(propertiesPath);
    if (!bytes)
        throw std::runtime_error(std::string("Cannot read ") + propertiesPath);

    QStringList lines = QString::fromUtf8(*bytes).replace("\r\n", "\n").split('\n');
    lines.removeIf([](const QString &line) { return line.contains('#'); });
    for (NativeDevicePropertiesData *entry : NativeDeviceProperties::DEVICE_PROPERTIES) {
        // A key may stand anywhere in the line, and its points match any character.
        const QRegularExpression key(entry->configKey);
        const auto holdsKey = [&key](const QString &line) { return line.contains(key); };
        if (const auto last = std::find_if(lines.crbegin(), lines.crend(), holdsKey); last != lines.crend())
            entry->value = valueOf(*last);
        // A line counts only for the first entry that it matches.
        lines.removeIf(holdsKey);
    }
    emit PROPERTIES_PARSED();
}
