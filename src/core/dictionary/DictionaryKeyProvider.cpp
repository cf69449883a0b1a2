#include "core/dictionary/DictionaryKeyProvider.h"

#include "core/dictionary/EstruturaAbstract.h"

namespace kelpo::core {

DictionaryKeyProvider::DictionaryKeyProvider(TDatabase* (*estrutura)()) : estrutura_(estrutura) {}

QStringList DictionaryKeyProvider::KeyFields(db::Connection& connection, const QString& table) {
  // The name arrives quoted and possibly qualified: the dictionary knows the bare name.
  QString nome = table.mid(table.lastIndexOf(QChar('.')) + 1);
  nome.remove(QChar('"'));
  TDatabase* db = estrutura_ ? estrutura_() : nullptr;
  const TTabela* tabela = db ? db->getTabela(nome) : nullptr;
  if (!tabela) return catalogo_.KeyFields(connection, table);
  QStringList out;
  for (const TCampo* c : tabela->getPrimaryKey(true)) out << c->getNome(true);
  return out;
}

TDatabase* estruturaAtual() {
  return dbStruct ? &dbStruct->Estrutura() : nullptr;
}

}  // namespace kelpo::core
