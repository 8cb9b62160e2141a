/*
 * Converts between JSON bytes and Value trees by way of Qt's JSON types. A recursive function for
 * each direction walks the tree, and the two public functions add and remove the outer list around
 * it.
 */
#include "platform/core/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

Value fromJson(const QJsonValue &json)
{
    switch (json.type()) {
    case QJsonValue::Bool:
        return json.toBool();
    case QJsonValue::Double:
        return json.toDouble();
    case QJsonValue::String:
        // An empty string that is also null would turn into a null Value, so the empty text is
        // built from a literal.
        return json.toString().isEmpty() ? Value("") : Value(json.toString());
    case QJsonValue::Array: {
        const QJsonArray items = json.toArray();
        Value list = Value::list();
        for (const QJsonValue &item : items)
            list.append(fromJson(item));
        return list;
    }
    case QJsonValue::Object: {
        const QJsonObject fields = json.toObject();
        Value record = Value::record();
        for (auto field = fields.begin(); field != fields.end(); ++field)
            record.set(field.key(), fromJson(field.value()));
        return record;
    }
    default:
        return {};
    }
}

QJsonValue toJson(const Value &value)
{
    switch (value.type()) {
    case Value::Type::Boolean:
        return value.isTruthy();
    case Value::Type::Number:
        return value.toNumber();
    case Value::Type::Text:
        return value.toText();
    case Value::Type::List: {
        QJsonArray items;
        for (const Value &item : value.values())
            items.append(toJson(item));
        return items;
    }
    case Value::Type::Record: {
        QJsonObject fields;
        for (const auto &[key, field] : value.entries())
            fields.insert(key, toJson(field));
        return fields;
    }
    default:
        return {};
    }
}

} // namespace

// Qt reads and writes only lists and records at the top, so both directions wrap the value in a list.

Value Json::parse(const QByteArray &utf8)
{
    constexpr QByteArrayView byteOrderMark = "\xEF\xBB\xBF";
    QByteArray text = utf8.startsWith(byteOrderMark) ? utf8.mid(byteOrderMark.size()) : utf8;
    // Qt refuses the whole text for one invalid sequence; decoding turns each into U+FFFD.
    if (!text.isValidUtf8())
        text = QString::fromUtf8(text).toUtf8();
    // A syntax error or blank input leaves this list empty, and `1,2` gives it two items. The size
    // check turns these into null, so only a single value gets through.
    const QJsonArray wrapper = QJsonDocument::fromJson('[' + text + ']').array();
    return wrapper.size() == 1 ? fromJson(wrapper.first()) : Value();
}

QByteArray Json::write(const Value &value)
{
    const QJsonDocument wrapper(QJsonArray{toJson(value)});
    // The compact form puts nothing around the brackets, so one byte comes off each end: `[5]`
    // becomes `5`.
    return wrapper.toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}
