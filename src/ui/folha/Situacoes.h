// The five general situations of a collaborator, each with the movement or
// situation codes that belong to it: "FERIAS" lists movement codes, the
// others situation codes.
#pragma once

#include "ui/folha/Referencia.h"

namespace kelpo::db {
class MemDataSet;
}

namespace kelpo::ui::folha {

class TSituacoesGerais : public TReferencia {
 public:
  TSituacoesGerais();  // reads tabela_movimentacoes on the context's connection
};

// "('a','b')": the entry's values, each a quoted literal, for an IN list.
QString clausulaIn(const QStringList& valores);
// The selection table of the situation filters: selecionado, clausulaIn,
// codigo and situacao, one row per situation with at least one value, none
// selected.
std::unique_ptr<db::MemDataSet> criarTabelaSituacoes(const TSituacoesGerais& situacoes);

}  // namespace kelpo::ui::folha
