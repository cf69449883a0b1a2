#include "core/update/TDadosPadraoGestaoPessoas.h"

#include "core/update/CargaPadrao.h"
#include "core/update/ModelosEmailSistema.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;

// The settings columns are fixed names; only the model code is a value.
void apontarPortal(db::Connection& conexao, const QString& coluna, const QString& codigo) {
  if (codigo.isEmpty() || !tabelaExiste(conexao, u"portal_configuracao"_s)) return;
  conexao.Execute(
      u"update portal_configuracao set %1 = :codigo where coalesce(trim(%1), '') = ''"_s.arg(coluna),
      {{u"codigo"_s, codigo}});
}

}  // namespace

void TDadosPadraoGestaoPessoas::inserirModeloEmailLembrarSenhaPadrao(db::Connection& conexao,
                                                                     IProgressoAnalise*) {
  const QStringList codigos = inserirModelosEmailSistema(conexao, {u"0001"_s, u"0002"_s});
  apontarPortal(conexao, u"codEmailColaborador"_s, codigos[0]);
  apontarPortal(conexao, u"codEmailCandidato"_s, codigos[1]);
}

void TDadosPadraoGestaoPessoas::inserirModeloEmailBoasVindas(db::Connection& conexao, IProgressoAnalise*) {
  inserirModelosEmailSistema(conexao, {u"0009"_s});
}

void TDadosPadraoGestaoPessoas::inserirModeloEmailQuadroAvisos(db::Connection& conexao, IProgressoAnalise*) {
  inserirModelosEmailSistema(conexao, {u"0012"_s});
}

}  // namespace kelpo::core
