/*
 * Holds one of six kinds of data in a variant and converts between them without ever reporting an
 * error. Lists and records sit behind shared pointers, so a change reaches the storage that all
 * copies look at. Lookups by key go through find, which serves records and lists alike. A record
 * keeps its fields in a vector for their order and adds a hash index once it is large.
 */
#include "platform/core/Value.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

QString numberText(double number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";
    // Negative zero compares equal as well, so both give a plain 0.
    if (number == 0)
        return "0";
    // With 'f' a whole 1e21 is spelled out in digits; a fraction goes through 'g', which may use
    // an exponent when it is tiny.
    return QString::number(number, number == std::trunc(number) ? 'f' : 'g', QLocale::FloatingPointShortest);
}

double textNumber(const QString &text)
{
    const QStringView digits = QStringView(text).trimmed();
    if (digits.isEmpty())
        return 0;
    bool isNumber = false;
    const double number = digits.toDouble(&isNumber);
    // A text such as "inf" parses successfully, so the check for a finite result is what turns it
    // into NaN.
    return isNumber && std::isfinite(number) ? number : notANumber;
}

} // namespace

/// Fields in the order of their arrival. Large records get an index, so that filling one is not quadratic.
class Value::Record
{
public:
    const std::vector<Entry> &entries() const { return m_entries; }

    qsizetype indexOf(QAnyStringView key) const
    {
        // The index is either empty or holds all fields, so a miss in it is final and needs no
        // search of the vector.
        if (!m_index.isEmpty())
            return m_index.value(key.toString(), -1);
        const auto found =
            std::ranges::find_if(m_entries, [key](const Entry &entry) { return entry.key == key; });
        return found == m_entries.end() ? -1 : found - m_entries.begin();
    }

    void set(const QString &key, Value value)
    {
        if (const qsizetype index = indexOf(key); index >= 0) {
            // A known key keeps its place in the order and only its value changes.
            m_entries[index].value = std::move(value);
            return;
        }
        m_entries.push_back({key, std::move(value)});
        // The size of the index is also the first position not yet in it. It stays 0 up to 47
        // fields, the 48th enters all of them at once, and from then on only the new one is added.
        indexFrom(m_index.size());
    }

    void remove(QAnyStringView key)
    {
        if (const qsizetype index = indexOf(key); index >= 0) {
            m_entries.erase(m_entries.begin() + index);
            // The fields behind the removed one have moved up by one, so their stored positions
            // are stale. Below 48 fields the index then stays empty and lookups search the vector
            // again.
            m_index.clear();
            indexFrom(0);
        }
    }

private:
    static constexpr qsizetype indexedFromSize = 48;

    void indexFrom(qsizetype first)
    {
        if (std::ssize(m_entries) < indexedFromSize)
            return;
        for (qsizetype index = first; index < std::ssize(m_entries); ++index)
            m_index.insert(m_entries[index].key, index);
    }

    std::vector<Entry> m_entries;
    QHash<QString, qsizetype> m_index;
};

Value::Value(const QString &text)
{
    if (!text.isNull())
        m_data = text;
}

Value::Value(const char *utf8)
    : Value(QString::fromUtf8(utf8))
{
}

Value Value::list(std::vector<Value> items)
{
    Value result;
    result.m_data = std::make_shared<std::vector<Value>>(std::move(items));
    return result;
}

Value Value::record(std::initializer_list<Entry> entries)
{
    Value result;
    result.m_data = std::make_shared<Record>();
    // Going through set keeps keys unique: one given twice keeps its first place and takes the
    // last value.
    for (const auto &[key, value] : entries)
        result.set(key, value);
    return result;
}

const Value *Value::find(QAnyStringView key) const
{
    if (const auto *record = std::get_if<RecordRef>(&m_data)) {
        const qsizetype index = (*record)->indexOf(key);
        // Points into the record's own storage, so it must be used before the record changes.
        return index < 0 ? nullptr : &(*record)->entries()[index].value;
    }
    if (const auto *items = std::get_if<ListRef>(&m_data)) {
        bool isIndex = false;
        // Keys such as "-1" or "name" do not convert and find nothing, while "01" reaches the same
        // item as "1".
        const uint index = key.toString().toUInt(&isIndex);
        return isIndex && index < (*items)->size() ? &(**items)[index] : nullptr;
    }
    return nullptr;
}

Value Value::operator[](QAnyStringView key) const
{
    const Value *field = find(key);
    return field ? *field : Value();
}

bool Value::contains(QAnyStringView key) const
{
    return find(key) != nullptr;
}

qsizetype Value::size() const
{
    const auto *items = std::get_if<ListRef>(&m_data);
    // Whatever is neither a list nor a record has the size 0, by way of the empty entries.
    return items ? std::ssize(**items) : std::ssize(entries());
}

std::vector<Value> Value::values() const
{
    if (const auto *items = std::get_if<ListRef>(&m_data))
        return **items;
    std::vector<Value> result;
    result.reserve(entries().size());
    for (const Entry &entry : entries())
        result.push_back(entry.value);
    return result;
}

const std::vector<Value::Entry> &Value::entries() const
{
    // Lives as long as the program, so that a reference to it can be returned for a value without
    // fields.
    static const std::vector<Entry> none;
    const auto *record = std::get_if<RecordRef>(&m_data);
    return record ? (*record)->entries() : none;
}

void Value::set(const QString &key, Value value)
{
    if (const auto *record = std::get_if<RecordRef>(&m_data))
        (*record)->set(key, std::move(value));
}

void Value::remove(QAnyStringView key)
{
    if (const auto *record = std::get_if<RecordRef>(&m_data))
        (*record)->remove(key);
}

void Value::append(Value item)
{
    if (const auto *items = std::get_if<ListRef>(&m_data))
        (*items)->push_back(std::move(item));
}

Value Value::with(std::initializer_list<Entry> more) const
{
    // Starting from a new record leaves this one unchanged, though nested lists and records stay
    // shared. A value that is no record contributes no fields.
    Value result = record();
    for (const auto &[key, value] : entries())
        result.set(key, value);
    for (const auto &[key, value] : more)
        result.set(key, value);
    return result;
}

// Recurses into nested lists and records, so the data must not contain itself.
Value Value::clone() const
{
    if (isList()) {
        Value result = list();
        for (const Value &item : values())
            result.append(item.clone());
        return result;
    }
    if (isRecord()) {
        Value result = record();
        for (const auto &[key, value] : entries())
            result.set(key, value.clone());
        return result;
    }
    return *this;
}

QString Value::toText() const
{
    switch (type()) {
    case Type::Boolean:
        return std::get<bool>(m_data) ? "true" : "false";
    case Type::Number:
        return numberText(std::get<double>(m_data));
    case Type::Text:
        return std::get<QString>(m_data);
    default:
        return {};
    }
}

double Value::toNumber() const
{
    switch (type()) {
    case Type::Boolean:
        return std::get<bool>(m_data);
    case Type::Number:
        return std::get<double>(m_data);
    case Type::Text:
        return textNumber(std::get<QString>(m_data));
    default:
        return notANumber;
    }
}

qint32 Value::toInt() const
{
    constexpr double range = 0x1p32;
    const double number = toNumber();
    // The remainder lies within 2^32 of zero and fits a qint64, whereas converting a larger double
    // straight to qint32 would be undefined. So 4294967301 gives 5, and 3000000000 wraps to
    // -1294967296.
    return std::isfinite(number) ? qint32(qint64(std::fmod(number, range))) : 0;
}

bool Value::isTruthy() const
{
    switch (type()) {
    case Type::Null:
        return false;
    case Type::Boolean:
    case Type::Number:
        // The comparison is false for NaN, which a test against zero would let through as true.
        return std::abs(toNumber()) > 0;
    case Type::Text:
        return !std::get<QString>(m_data).isEmpty();
    default:
        return true;
    }
}

bool Value::looselyEquals(const Value &other) const
{
    if (isList() || isRecord())
        return isSameAs(other);
    // Different types meet as numbers: true equals 1 and "5" equals 5. Null becomes NaN there, so
    // it does not equal 0 or the empty text.
    return type() == other.type() ? *this == other : toNumber() == other.toNumber();
}

bool Value::isSameAs(const Value &other) const
{
    // Compares the shared pointers, not what they point to, so two lists built separately from
    // equal items differ.
    return (isList() || isRecord()) && m_data == other.m_data;
}

bool operator==(const Value &left, const Value &right)
{
    if (left.type() != right.type() || left.size() != right.size())
        return false;
    if (left.isList())
        return left.values() == right.values();
    if (left.isRecord()) {
        // Checking one direction is enough, as the sizes are equal and keys are unique within a
        // record.
        return std::ranges::all_of(left.entries(), [&right](const Value::Entry &entry) {
            return right.contains(entry.key) && right[entry.key] == entry.value;
        });
    }
    // Numbers compare as doubles here, so NaN does not equal itself.
    return left.m_data == right.m_data;
}
