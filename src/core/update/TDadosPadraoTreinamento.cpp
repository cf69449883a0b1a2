#include "core/update/TDadosPadraoTreinamento.h"

#include "core/update/ModelosEmailSistema.h"

namespace kelpo::core {

using namespace Qt::StringLiterals;

void TDadosPadraoTreinamento::inserirModeloEmailParticipantesTurma(db::Connection& conexao,
                                                                   IProgressoAnalise*) {
  inserirModelosEmailSistema(conexao, {u"0010"_s});
}

void TDadosPadraoTreinamento::inserirModeloEmailListaEsperaTurma(db::Connection& conexao,
                                                                 IProgressoAnalise*) {
  inserirModelosEmailSistema(conexao, {u"0011"_s});
}

}  // namespace kelpo::core
