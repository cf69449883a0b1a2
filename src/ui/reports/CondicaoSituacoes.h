// The SQL condition that selects the collaborators whose situation in a
// period is among those chosen on a collaborator report screen (active, on
// vacation, terminated, on licence, on leave). Situation codes come from the
// movement table and enter the text as escaped literals.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace kelpo::ui::reports {

struct TSituacaoEscolhida {
  QString codigo;       // "ATIVO", "FERIAS", "RESCISAO", ...
  QStringList valores;  // its movement or situation codes
};

struct TOpcoesSituacao {
  QString aliasPessoas = QStringLiteral("p");    // the person table's alias in the caller's query
  std::vector<TSituacaoEscolhida> selecionadas;  // in the situation table's order
  bool todasMarcadas = false;
  bool apenasMaisRecente = false;  // only the latest situation in the period counts
  // With every situation chosen: exclude people terminated before the period.
  bool checarInativoMarcadoTodos = false;
  QDate inicio, fim;
};

// Empty when nothing narrows the people.
QString condicaoSituacoes(const TOpcoesSituacao& opcoes);

}  // namespace kelpo::ui::reports
