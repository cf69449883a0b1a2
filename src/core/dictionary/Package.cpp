#include "core/dictionary/Package.h"

#include "core/dictionary/DictionaryError.h"
#include "core/dictionary/SqlLiteral.h"

#include <QRegularExpression>

namespace kelpo::core {

namespace {
const QString kQuebra = QStringLiteral("\r\n");
const QString kPrefixo = QStringLiteral("pck_kelpo_");
}  // namespace

TPackage::TPackage(const QString& name, bool hasContext) : fName_(name.trimmed()), hasContext_(hasContext) {
  fName_.remove(kPrefixo, Qt::CaseSensitive);
}

TStoredProcedure* TPackage::AddProcedure(std::unique_ptr<TStoredProcedure> storedProc,
                                         TPackageMethodVisibility visibility) {
  TStoredProcedure* p = storedProc.get();
  if (p) methods_.push_back({std::move(storedProc), visibility});
  return p;
}

TStoredFunction* TPackage::AddFunction(std::unique_ptr<TStoredFunction> storedFunc,
                                       TPackageMethodVisibility visibility) {
  TStoredFunction* f = storedFunc.get();
  if (f) methods_.push_back({std::move(storedFunc), visibility});
  return f;
}

void TPackage::AddType(const QString& name, const QString& typeIs, const QString& typeOf,
                       TPackageMethodVisibility visibility) {
  for (const TPackageType& t : types_)
    if (t.fName.compare(name, Qt::CaseInsensitive) == 0)
      throw EDictionaryError(QStringLiteral("O tipo ") + sqlLiteral(name) +
                             QStringLiteral(" informado já foi adicionado ao package ") + GetName());
  types_.push_back({name, typeIs, typeOf, visibility});
}

void TPackage::AddStatment(const QString& declaration, TPackageMethodVisibility visibility) {
  (visibility == vPublic ? publicStatements_ : privateStatements_) << declaration;
}

TStoredMethod* TPackage::GetProcedure(const QString& name) const {
  for (const TPackageMethodDef& m : methods_)
    if (m.fMethod->getNome().trimmed().compare(name, Qt::CaseInsensitive) == 0) return m.fMethod.get();
  return nullptr;
}

QString TPackage::GetContext() const {
  QString out = GetName();
  const int at = out.indexOf(QLatin1String("pck_"), 0, Qt::CaseInsensitive);
  if (at >= 0) out.replace(at, 4, QStringLiteral("ctx_"));
  return out;
}

QString TPackage::GetContextSQL() const {
  return QStringLiteral("insert into contextos_kelpo( contexto, conteudo ) values( '%1', null )")
      .arg(GetContext());
}

QString TPackage::tipoSQL(const TPackageType& t) const {
  // Collections become arrays, records composite types, anything else a domain.
  const QString nome = GetName() + '.' + t.fName.toLower();
  const QString is = t.fTypeIs.trimmed();
  QString ddl;
  if (is.startsWith(QLatin1String("table"), Qt::CaseInsensitive) ||
      is.startsWith(QLatin1String("varray"), Qt::CaseInsensitive))
    ddl = QStringLiteral("create domain %1 as %2[]").arg(nome, t.fTypeOf);
  else if (is.startsWith(QLatin1String("record"), Qt::CaseInsensitive))
    ddl = QStringLiteral("create type %1 as %2").arg(nome, is.mid(6).trimmed());
  else
    ddl = QStringLiteral("create domain %1 as %2").arg(nome, is);
  // Types are kept across installs: functions depend on them.
  return QStringLiteral("do ") +
         dollarQuoted(QStringLiteral("begin ") + ddl +
                      QStringLiteral("; exception when duplicate_object then null; end")) +
         ';';
}

QString TPackage::GetSpecSQL() const {
  QString out = QStringLiteral("create schema if not exists ") + GetName() + ';' + kQuebra;
  for (const TPackageType& t : types_) out += QStringLiteral("  ") + tipoSQL(t) + kQuebra;
  if (!publicStatements_.isEmpty()) {
    out += kQuebra;
    for (const QString& s : publicStatements_) out += QStringLiteral("  ") + s + ';' + kQuebra;
  }
  return out;
}

QString TPackage::rotinaSQL(const TStoredMethod& m) const {
  QString corpo = kQuebra;
  if (!m.getStringVariaveis().isEmpty()) {
    corpo += QStringLiteral("  declare") + kQuebra;
    for (const QString& l : m.getStringVariaveis()) corpo += QStringLiteral("    ") + l + kQuebra;
  }
  corpo += QStringLiteral("  begin") + kQuebra + kQuebra;
  for (const QString& l : m.getStringSql()) corpo += QStringLiteral("    ") + l + kQuebra;
  corpo += kQuebra + QStringLiteral("  end;") + kQuebra;
  const QString parametros = m.getStringParametros().join(QStringLiteral(", "));
  QString head = QStringLiteral("create or replace %1 %2.%3(%4)")
                     .arg(m.isFunction() ? QStringLiteral("function") : QStringLiteral("procedure"),
                          GetName(), m.getNome().trimmed().toLower(), parametros);
  if (m.isFunction())
    head += QStringLiteral(" returns ") + static_cast<const TStoredFunction&>(m).getReturnType();
  return head + QStringLiteral(" language plpgsql as ") + dollarQuoted(corpo) + ';';
}

QString TPackage::GetBodySQL() const {
  QString out;
  if (!privateStatements_.isEmpty()) {
    for (const QString& s : privateStatements_) out += QStringLiteral("  ") + s + ';' + kQuebra;
  }
  for (const TPackageMethodDef& m : methods_) out += kQuebra + rotinaSQL(*m.fMethod) + kQuebra;
  return out;
}

}  // namespace kelpo::core
