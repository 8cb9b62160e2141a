#pragma once

#include <QAnyStringView>
#include <QMetaType>
#include <QString>

#include <concepts>
#include <initializer_list>
#include <memory>
#include <variant>
#include <vector>

/// The loosely typed datum of JSON and AMF. Reading never fails: a missing key or a wrong type gives null.
/// Copies of a list or a record share it, so a change made through one shows through all.
class Value
{
public:
    enum class Type { Null, Boolean, Number, Text, List, Record };
    struct Entry;

    Value() = default;
    Value(std::nullptr_t) {}
    /// A null string gives null; an empty one gives the empty text.
    Value(const QString &text);
    Value(const char *utf8);

    template<std::same_as<bool> Flag>
    Value(Flag flag)
        : m_data(flag)
    {
    }

    template<typename Number>
    Value(Number number) requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>)
        : m_data(double(number))
    {
    }

    static Value list(std::vector<Value> items = {});
    static Value record(std::initializer_list<Entry> entries = {});

    Type type() const { return Type(m_data.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isList() const { return type() == Type::List; }
    bool isRecord() const { return type() == Type::Record; }

    /// A record's field. A list answers to the keys "0", "1" and so on, as peers send either form.
    Value operator[](QAnyStringView key) const;
    bool contains(QAnyStringView key) const;
    qsizetype size() const;
    /// The items of a list, or the values of a record in their order.
    std::vector<Value> values() const;
    /// The fields of a record in their order; valid until the record changes.
    const std::vector<Entry> &entries() const;

    /// These three change a record or a list, and do nothing to any other value.
    void set(const QString &key, Value value);
    void remove(QAnyStringView key);
    void append(Value item);

    /// A new record with this one's fields and then the given ones.
    Value with(std::initializer_list<Entry> entries) const;
    /// A copy that shares nothing with this value.
    Value clone() const;

    /// Null, a list and a record give the null string. A whole number has no fraction and no exponent.
    QString toText() const;
    /// NaN for what is no number, null included. A blank text is 0.
    double toNumber() const;
    /// The fraction is cut, what is out of range wraps, and what is no number is 0.
    qint32 toInt() const;
    /// False for null, false, 0, NaN and the empty text.
    bool isTruthy() const;
    /// Equality under which a number equals its text.
    bool looselyEquals(const Value &other) const;
    /// Whether both are the very same list or record.
    bool isSameAs(const Value &other) const;

    /// Same type and same contents; the order of a record's fields does not count.
    friend bool operator==(const Value &left, const Value &right);

private:
    class Record;
    using ListRef = std::shared_ptr<std::vector<Value>>;
    using RecordRef = std::shared_ptr<Record>;

    const Value *find(QAnyStringView key) const;

    std::variant<std::monostate, bool, double, QString, ListRef, RecordRef> m_data;
};

struct Value::Entry {
    QString key;
    Value value;
};

Q_DECLARE_METATYPE(Value)
