// A country as the register screens keep it: id, eSocial code and name;
// Brazil is the code "105".
#pragma once

#include <QString>

namespace kelpo::core {

class TDadosPais {
 public:
  void Clear();
  int Id() const { return fId; }
  const QString& Codigo() const { return fCodigo; }
  const QString& Nome() const { return fNome; }
  bool IsBrasil() const { return fIsBrasil; }
  bool IsEmpty() const { return fId < 1; }
  void LoadPais(int id, const QString& codigo, const QString& nome);
  // Reads `tabela_paises`; the id is kept even when no row has it.
  void LoadPais(int id);

 private:
  bool fIsBrasil = false;
  int fId = 0;
  QString fCodigo;
  QString fNome;
};

}  // namespace kelpo::core
