#include "utils/device/NativeDeviceInfo.h"
#include "support/core/Testing.h"
#include "support/device/FakeDevice.h"
#include "utils/device/NativeDeviceProperties.h"

#include <QSignalSpy>

namespace {

/// The entries that have a value, as "LABEL:value".
QStringList knownProperties()
{
    QStringList known;
    for (const NativeDevicePropertiesData *entry : NativeDeviceProperties::DEVICE_PROPERTIES) {
        if (!entry->value.isNull())
            known << entry->label + ':' + entry->value;
    }
    return known;
}

} // namespace

class NativeDeviceInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { NativeDeviceProperties::reset(); }

    void reads_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("expected");
        const auto row = [](const char *name, const QByteArray &file, const QStringList &expected) {
            QTest::newRow(name) << file << expected;
        };

        row("both line ends", "ro.build.version.sdk=19\r\n\r\nro.build.version.release=4.4\nnet.bt.name=폰",
            {"OS_NAME:폰", "OS_VERSION:4.4", "OS_SDK_VERSION:19"});
        row("a lone carriage return", "ro.product.model=a\rb", {"PRODUCT_MODEL:a\rb"});
        row("comments", "#ro.build.version.sdk=19\nro.product.model=a # b", {});
        row("a second equals sign", "ro.product.model=a=b", {"PRODUCT_MODEL:a"});
        row("blanks", "ro.product.model = a ", {"PRODUCT_MODEL: a "});
        row("an empty value", "ro.product.model=", {"PRODUCT_MODEL:"});
        row("no value", "ro.product.model=a\nro.product.model", {});
        row("loose keys", "ro.product.cpu.abi=a\nmy_ro_product_cpu_abilist=b", {"PRODUCT_CPU:b"});
        row("two keys", "ro.product.model=net.bt.name", {"OS_NAME:net.bt.name"});
    }

    void reads()
    {
        QFETCH(QByteArray, file);
        FakeDevice device({});
        device.files = {{"/system/build.prop", file}};
        NativeDeviceInfo info;
        std::optional<QStringList> announced;
        connect(&info, &NativeDeviceInfo::PROPERTIES_PARSED, [&] { announced = knownProperties(); });

        info.parse();
        QVERIFY(announced);
        QTEST(*announced, "expected");
    }

    void aMissingFileThrowsAndChangesNothing()
    {
        FakeDevice device({});
        device.files.clear();
        NativeDeviceProperties::OS_VERSION.value = "13";
        NativeDeviceInfo info;
        const QSignalSpy parsed(&info, &NativeDeviceInfo::PROPERTIES_PARSED);

        QVERIFY_THROWS_EXCEPTION(std::runtime_error, info.parse());
        QCOMPARE(parsed.size(), 0);
        QCOMPARE(knownProperties(), QStringList{"OS_VERSION:13"});
    }
};

QTEST_GUILESS_MAIN(NativeDeviceInfoTest)
#include "NativeDeviceInfoTest.moc"
