// Deleting a record that other tables refer to: the referring tables are
// found through the dictionary's foreign keys and counted; the user either
// sees them (deletion refused) or, after two confirmations, they go with
// their historical copies, in passes until a pass deletes nothing, all or
// nothing.
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace kelpo::core {

struct TTabelaDependente {
  QString tablename;
  QString descricao;
  QString campo_referencia;  // lower case
  int qtde_dependencias = 0;
  bool operator==(const TTabelaDependente&) const = default;
};
using TTabelasDependentes = std::vector<TTabelaDependente>;

// Records one deletion in the audit log (operation "EXC"); installed by the
// program, without it no entry is written.
struct TLogExclusao {
  std::function<void(const QString& tabela, const QString& chave, const QString& formulario)> gravar;
};

// The rows that refer to `chave` of `tabela`, table by table in dictionary
// order. Every row is counted, whatever the user may see: these are the rows
// a deletion removes.
TTabelasDependentes listarDependencias(const QString& tabela, const QString& chave);

// True only when dependencies were found and every one was deleted. With
// `excluir` false the user is only told about them. Questions and lists
// reach the user through the thread's interaction.
bool ExcluirDependencias(const QString& tabela, const QString& chave, const QString& formulario,
                         bool excluir);

}  // namespace kelpo::core
