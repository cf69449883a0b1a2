#include "core/dictionary/DictionaryKeyProvider.h"

#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"

namespace kelpo::core {

DictionaryKeyProvider::DictionaryKeyProvider(TFonte estrutura)
    : estrutura_(estrutura ? std::move(estrutura) : TFonte(dicionarioPublicado)) {}

QStringList DictionaryKeyProvider::KeyFields(db::Connection& connection, const QString& table) {
  // The name arrives quoted and possibly qualified: the dictionary knows the bare name.
  QString nome = table.mid(table.lastIndexOf(QChar('.')) + 1);
  nome.remove(QChar('"'));
  const std::shared_ptr<const TDatabase> db = estrutura_();
  const TTabela* tabela = db ? db->getTabela(nome) : nullptr;
  if (!tabela) return catalogo_.KeyFields(connection, table);
  QStringList out;
  for (const TCampo* c : tabela->getPrimaryKey(true)) out << c->getNome(true);
  return out;
}

}  // namespace kelpo::core
