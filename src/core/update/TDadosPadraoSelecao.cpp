#include "core/update/TDadosPadraoSelecao.h"

#include "core/update/ModelosEmailSistema.h"

namespace kelpo::core {

using namespace Qt::StringLiterals;

void TDadosPadraoSelecao::inserirModeloEmailProcessoEtapa(db::Connection& conexao, IProgressoAnalise*) {
  inserirModelosEmailSistema(conexao, {u"0004"_s, u"0003"_s, u"0006"_s, u"0005"_s, u"0007"_s});
}

}  // namespace kelpo::core
