#include "core/update/TCorrecoesMovimentacoes.h"

#include "core/sync/TDBAnalyser.h"
#include "core/update/CorrecoesComuns.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;

void catalogo(db::Connection& conexao, const QString& sql) {
  correcoes::executarSe(conexao, {"tabela_movimentacoes"}, u"update tabela_movimentacoes set "_s + sql);
}

}  // namespace

void TCorrecoesMovimentacoes::AjustarTabelaMovimentacao(db::Connection& conexao,
                                                        IProgressoAnalise* progresso) {
  if (progresso) progresso->setMaximo(1);
  catalogo(conexao, u"codSefip = 'N2' where codigo = 'AK'"_s);
  if (progresso) progresso->passo();
}

void TCorrecoesMovimentacoes::ajustarMovimentacaoVales(db::Connection& conexao, IProgressoAnalise*) {
  catalogo(conexao,
           u"recebeValeTransporte = '0', recebeValeRefeicao = '0' where caracteristica in ('G', 'R', 'A') "
           "and remuneracaoInterfere = '1'"_s);
}

void TCorrecoesMovimentacoes::ajustarMovimentacoes(db::Connection& conexao, IProgressoAnalise*) {
  catalogo(conexao,
           u"recebeRemuneracao = '0', diasRemuneracao = 0, remuneracaoParcial = '0' where caracteristica = "
           "'G'"_s);
}

void TCorrecoesMovimentacoes::ajustarMovimentacoesPerdeDecimo(db::Connection& conexao, IProgressoAnalise*) {
  catalogo(conexao,
           u"perdeDecimo = '0' where codSefip in ('P2', 'O2') and perdeDecimo is distinct from '0'"_s);
}

void TCorrecoesMovimentacoes::ajustarMovQuePerdeFerias(db::Connection& conexao, IProgressoAnalise*) {
  catalogo(conexao,
           u"perdeFeriasPrazo = 180, perdeFeriasTipoPrazo = 'D' where codigo in ('14', '15', '16', '17', "
           "'18', '19')"_s);
}

void TCorrecoesMovimentacoes::ajustarMovimentacaoMesmaDoenca(db::Connection& conexao, IProgressoAnalise*) {
  catalogo(conexao,
           u"recebeRemuneracao = '1', diasRemuneracao = 15, remuneracaoParcial = '1' where codigo = '17'"_s);
}

void TCorrecoesMovimentacoes::ajustarTransferenciaEntrada(db::Connection& conexao, IProgressoAnalise*) {
  catalogo(conexao, u"codSituacao = '00' where codigo = '39'"_s);
}

void TCorrecoesMovimentacoes::ajusteCodigoMovimentoAX(db::Connection& conexao, IProgressoAnalise*) {
  catalogo(conexao, u"caracSusp = '1' where codigo = 'AX'"_s);
}

void TCorrecoesMovimentacoes::ajustarInterferenciaRemuneracaoTerminoEstagio(db::Connection& conexao,
                                                                            IProgressoAnalise*) {
  catalogo(conexao, u"remuneracaoInterfere = '1' where codigo = '43'"_s);
}

void TCorrecoesMovimentacoes::atualizarCodigosHomologNet(db::Connection& conexao, IProgressoAnalise*) {
  catalogo(conexao,
           u"codHomologNet = case codigo when '46' then 'O5' when '47' then 'P5' when '48' then 'O4' else "
           "'P4' end where codigo in ('46', '47', '48', '49')"_s);
}

void TCorrecoesMovimentacoes::apagarMovimentacoesNulas(db::Connection& conexao, IProgressoAnalise*) {
  correcoes::executarSe(conexao, {"pessoas_movimentacoes"},
                        u"delete from pessoas_movimentacoes where codMovimentacao is null"_s);
}

void TCorrecoesMovimentacoes::ajustarDataMP936(db::Connection& conexao, IProgressoAnalise*) {
  correcoes::executarSe(conexao, {"fp_lote_MP936"},
                        u"update fp_lote_MP936 set dataAlteracao = dataAcordo where dataAlteracao is null"_s);
}

}  // namespace kelpo::core
