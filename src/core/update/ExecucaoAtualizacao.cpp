#include "core/update/ExecucaoAtualizacao.h"

#include "core/base/VersionKelpo.h"
#include "core/db/Connection.h"
#include "core/schema/ObjetosIntegracao.h"
#include "core/sync/TDBAnalyser.h"
#include "core/update/CargaPadrao.h"
#include "core/update/CronogramaAtualizacao.h"
#include "core/update/TAtualizacaoEstrutura.h"
#include "core/update/TDadosPadraoFolha.h"
#include "core/update/uSincronizacaoAcesso.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;

void enfileirar(TAtualizacaoEstrutura& atualizacao, const std::vector<TPassoAgendado>& passos) {
  for (const TPassoAgendado& p : passos) atualizacao.enfileirar(p.fase, p.nome, p.limiar);
}

TCondicoesCronograma condicoesDoBanco(TDBAnalyser& analisador, db::Connection& c) {
  return {
      .tabelaExiste = [&analisador](const QString& t) { return analisador.tableExists(t); },
      .processosJudiciaisSemId =
          [&c] {
            return tabelaExiste(c, u"tabela_processos_judiciais"_s) &&
                   !colunaExiste(c, u"tabela_processos_judiciais"_s, u"id"_s);
          },
  };
}

}  // namespace

TDowngrade verificarDowngrade(const TRecVersao& b, const TRecVersao& p) {
  if (b.versao > p.versao || (b.versao == p.versao && b.release > p.release)) return TDowngrade::senhaMestre;
  if (b.versao == p.versao && b.release == p.release &&
      (b.patch > p.patch || (b.patch == p.patch && b.build > p.build)))
    return TDowngrade::confirmar;
  return TDowngrade::nenhum;
}

QString versaoExibidaBanco(db::Connection& conexao) {
  if (!tabelaExiste(conexao, u"bancoDados"_s)) return {};
  // An old schema may not have the checksum yet.
  const bool temCheck = colunaExiste(conexao, u"bancoDados"_s, u"modulosCheck"_s);
  const db::ResultSet r = conexao.Query(temCheck ? u"select versao, modulosCheck from bancoDados limit 1"_s
                                                 : u"select versao, null from bancoDados limit 1"_s);
  if (r.rows.empty()) return {};
  const rtl::Variant& check = r.rows[0][1];
  if (!check.isNull() && check.toInt64() < modulosCheckSum(modulosAtivos(conexao)))
    return QString::fromUtf8(kModulosAtivados);
  return r.rows[0][0].toString();
}

TRecVersao versaoNumerica(const QString& versaoExibida) {
  return getVersao(getVersionOnlyNumber(versaoExibida));
}

void atualizarIndicativoProcessosJudiciais(db::Connection& conexao, IProgressoAnalise*) {
  if (!colunaExiste(conexao, u"tabela_processos_judiciais"_s, u"indDecisao"_s)) return;
  conexao.Execute(
      u"update tabela_processos_judiciais set indDecisao = case trim(indDecisao) when '1' then '90' when '2' "
      "then '13' when '3' then '01' when '4' then '04' when '5' then '14' when '9' then '92' else indDecisao "
      "end where length(trim(indDecisao)) = 1"_s);
}

TIntegracoesParceiros integracoesDoBanco(db::Connection& conexao) {
  bool megaRealizada = false;
  if (colunaExiste(conexao, u"fp_parametros_gerais"_s, u"realizouintegracaomega"_s)) {
    const db::ResultSet r = conexao.Query(
        u"select trim(realizouintegracaomega::text) from fp_parametros_gerais order by id limit 1"_s);
    megaRealizada = !r.rows.empty() && r.rows[0][0].toString() == u"1"_s;
  }
  return {.megaAtiva = integracaoMegaAtiva(conexao),
          .megaRealizada = megaRealizada,
          .rfmAtiva = integracaoRFMAtiva(conexao),
          .rfmDadosInseridos = TDadosPadraoFolha::dadosJaInseridosNoRFM(conexao),
          .s3Ativa = integracaoS3Ativa(conexao),
          .s3DadosInseridos = TDadosPadraoFolha::DadosJaInseridosNoS3(conexao)};
}

TResultadoAtualizacao executarAtualizacao(TConnection& conexao, TDBAnalyser& analisador,
                                          const TOpcoesAtualizacao& opcoes) {
  db::Connection& c = *conexao.getConnection();
  const TRecVersao versaoBanco = versaoNumerica(versaoExibidaBanco(c));
  TAtualizacaoEstrutura atualizacao(c, opcoes.pastaLogs);
  TResultadoAtualizacao resultado;

  enfileirar(atualizacao, passosDaFase(TFase::primeira, versaoBanco, condicoesDoBanco(analisador, c)));
  atualizacao.executarFila(opcoes.progresso);

  if (opcoes.sincronizar) {
    analisador.analyse(false, false);
    resultado.erroSincronizador = analisador.isErrorAnalyse();
    resultado.mensagemErro = analisador.getErrorMessage();
    resultado.ocorrencias += analisador.Ocorrencias();
  }

  enfileirar(atualizacao, passosParceiros(integracoesDoBanco(c)));
  enfileirar(atualizacao, passosDaFase(TFase::segunda, versaoBanco, condicoesDoBanco(analisador, c)));
  atualizacao.executarFila(opcoes.progresso);

  const QStringList ativos = modulosAtivos(c);
  if (TSincronizacaoAcesso(c, ativos).SetAcessos(opcoes.progresso) < 0)
    resultado.ocorrencias
        << u"Sincronização de acessos não executada: nenhum catálogo de acessos instalado."_s;

  resultado.falhas = atualizacao.falhas();
  if (resultado.erroSincronizador) return resultado;
  atualizacao.gravarVersao(versionkelpo::TVersion().getVersaoAplicacao(), modulosCheckSum(ativos),
                           conexao.getDataSchema());
  resultado.versaoGravada = true;
  return resultado;
}

}  // namespace kelpo::core
