// A list of strings, each with an optional object, sorted or not, with the
// "name=value" helpers and the text forms the program reads and writes.
#pragma once

#include "platform/rtl/Exception.h"
#include "platform/rtl/Windows1252.h"

#include <QString>
#include <QStringView>
#include <any>
#include <vector>

namespace kelpo::rtl {

class EStringListError : public Exception {
 public:
  using Exception::Exception;
};

// What Add does with a string already in a sorted list.
enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList {
 public:
  int Count() const { return int(items_.size()); }
  const QString& Strings(int index) const;
  const QString& operator[](int index) const { return Strings(index); }
  void SetString(int index, const QString& value);  // refused on a sorted list
  // The object slot holds any copyable value (a pointer, a shared_ptr, a number).
  const std::any& Objects(int index) const;
  void SetObject(int index, std::any object);
  template <typename T>
  T Object(int index) const {
    return std::any_cast<T>(Objects(index));
  }

  // Add keeps a sorted list in order (see Duplicates) and returns the index.
  int Add(const QString& s);
  int AddObject(const QString& s, std::any object);
  void Insert(int index, const QString& s);  // refused on a sorted list
  void InsertObject(int index, const QString& s, std::any object);
  void Delete(int index);
  void Clear() { items_.clear(); }
  void Move(int from, int to);
  void Exchange(int a, int b);

  int IndexOf(QStringView s) const;
  int IndexOfName(QStringView name) const;
  // Sorted lists only: true when found; `index` is the match or the insertion point.
  bool Find(QStringView s, int& index) const;
  void Sort();

  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates d) { duplicates_ = d; }
  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool caseSensitive);

  // "name=value" entries; names compare with the list's case rule.
  QString Names(int index) const;  // empty when the entry has no '='
  QString ValueFromIndex(int index) const;
  QString Values(QStringView name) const;
  void SetValue(QStringView name, const QString& value);  // an empty value removes the entry

  // Every string followed by CRLF. Setting splits at CRLF, LF or CR.
  QString Text() const;
  void SetText(QStringView text);
  // Strings joined by the delimiter, quoted with QuoteChar when they hold the
  // delimiter, the quote or (unless StrictDelimiter) blanks or control characters.
  QString DelimitedText() const;
  void SetDelimitedText(QStringView text);
  QString CommaText() const;  // ',' and '"', never strict
  void SetCommaText(QStringView text);
  QChar Delimiter = u',';
  QChar QuoteChar = u'"';
  bool StrictDelimiter = false;

  // EInOutError when the file cannot be read or written. A UTF-8
  // byte-order mark on load wins over the encoding.
  void LoadFromFile(const QString& path, TextEncoding encoding = TextEncoding::Windows1252);
  void SaveToFile(const QString& path, TextEncoding encoding = TextEncoding::Windows1252) const;

 private:
  struct Item {
    QString text;
    std::any object;
  };
  int compareStrings(QStringView a, QStringView b) const;
  void checkIndex(int index, bool allowEnd = false) const;
  void insertItem(int index, Item item);
  QString delimitedText(QChar delimiter, QChar quote, bool strict) const;
  void setDelimitedText(QStringView text, QChar delimiter, QChar quote, bool strict);

  std::vector<Item> items_;
  bool sorted_ = false;
  bool caseSensitive_ = false;
  TDuplicates duplicates_ = TDuplicates::dupIgnore;
};

}  // namespace kelpo::rtl
