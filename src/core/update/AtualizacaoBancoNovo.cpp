#include "core/update/AtualizacaoBancoNovo.h"

#include "core/base/Ganchos.h"
#include "core/base/VersionKelpo.h"
#include "core/db/Connection.h"
#include "core/sync/AtualizacaoPrimeiroInicio.h"
#include "core/update/TAtualizacaoEstrutura.h"
#include "core/update/uSincronizacaoAcesso.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;

// The default-data steps a new database gets, in the order they run.
const QStringList& passosBancoNovo() {
  static const QStringList passos{u"TDadosPadraoFolha.inserirGCIFixo"_s};
  return passos;
}

}  // namespace

QStringList atualizarBancoNovo(TConnection& conexao, TDBAnalyser&, const QString& pastaLogs) {
  db::Connection& sessao = *conexao.getConnection();
  TAtualizacaoEstrutura atualizacao(sessao, pastaLogs);
  for (const QString& passo : passosBancoNovo()) atualizacao.enfileirar(TFase::segunda, passo);
  atualizacao.executarFila();
  QStringList relato = atualizacao.falhas();
  const QStringList ativos = modulosAtivos(sessao);
  if (TSincronizacaoAcesso(sessao, ativos).SetAcessos() < 0)
    relato << u"Sincronização de acessos não executada: nenhum catálogo de acessos instalado."_s;
  atualizacao.gravarVersao(versionkelpo::TVersion().getVersaoAplicacao(), modulosCheckSum(ativos),
                           conexao.getDataSchema());
  return relato;
}

void registrarAtualizacaoPrimeiroInicio() {
  ganchos().instalar(TAtualizacaoPrimeiroInicio{.executar = &atualizarBancoNovo});
}

}  // namespace kelpo::core
