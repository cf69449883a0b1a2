// A package of stored routines: here a schema of the same lower-case name
// that holds the package's types and routines.
#pragma once

#include "core/dictionary/StoredMethod.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace kelpo::core {

enum TPackageMethodVisibility { vPublic, vPrivate };

class TPackage {
 public:
  struct TPackageType {
    QString fName;
    QString fTypeIs;
    QString fTypeOf;
    TPackageMethodVisibility fVisibility;
  };
  struct TPackageMethodDef {
    std::unique_ptr<TStoredMethod> fMethod;
    TPackageMethodVisibility fVisibility;
  };

  explicit TPackage(const QString& name, bool hasContext = false);

  // The package takes ownership and hands back the routine; null adds nothing.
  TStoredProcedure* AddProcedure(std::unique_ptr<TStoredProcedure> storedProc,
                                 TPackageMethodVisibility visibility);
  TStoredFunction* AddFunction(std::unique_ptr<TStoredFunction> storedFunc,
                               TPackageMethodVisibility visibility);
  void AddType(const QString& name, const QString& typeIs, const QString& typeOf,
               TPackageMethodVisibility visibility);
  void AddStatment(const QString& declaration, TPackageMethodVisibility visibility);
  // First routine of that trimmed name, ignoring case, whatever its kind.
  TStoredMethod* GetProcedure(const QString& name) const;
  TStoredMethod* GetFunction(const QString& name) const { return GetProcedure(name); }

  QString GetName() const { return QStringLiteral("pck_kelpo_") + fName_; }
  QString GetContext() const;
  QString GetContextSQL() const;
  bool HasContext() const { return hasContext_; }

  // The schema, its types and the public statements.
  QString GetSpecSQL() const;
  // Every routine, public or private, in the order added.
  QString GetBodySQL() const;
  QString ToString() const { return GetSpecSQL() + QStringLiteral("\r\n") + GetBodySQL(); }

  const std::vector<TPackageMethodDef>& methods() const { return methods_; }

 private:
  QString tipoSQL(const TPackageType& t) const;
  QString rotinaSQL(const TStoredMethod& m) const;

  QStringList privateStatements_;
  QStringList publicStatements_;
  std::vector<TPackageType> types_;
  std::vector<TPackageMethodDef> methods_;
  QString fName_;
  bool hasContext_;
};

// Builds a new package description each time; the caller owns it.
using TGetPackage = std::function<std::unique_ptr<TPackage>()>;

}  // namespace kelpo::core
