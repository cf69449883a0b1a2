#include "core/update/TDadosPadraoTreinamento.h"

#include "core/update/CargaPadrao.h"
#include "core/update/ModelosEmailSistema.h"
#include "platform/db/Connection.h"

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

void TDadosPadraoTreinamento::atualizarEstruturaPastasRelatorios(db::Connection& conexao,
                                                                 IProgressoAnalise*) {
  if (!tabelaExiste(conexao, u"relatorios"_s) || !tabelaExiste(conexao, u"grupos_relatorios"_s)) return;
  const db::ResultSet pastas = conexao.Query(
      u"select (select id from grupos_relatorios where nome like 'TRE%' order by id limit 1), (select "
      u"max(id) "
      "from grupos_relatorios where nome = '2-USUARIOS' and sistema = '0' and idGrupoPai = 0)"_s);
  if (pastas.rows.at(0).at(1).isNull()) return;
  const db::Params params{
      {u"treino"_s, pastas.rows[0][0].isNull() ? rtl::Variant(int64_t(-1)) : pastas.rows[0][0]},
      {u"usuarios"_s, pastas.rows[0][1]}};
  const QString fora =
      u"coalesce(sistema, '0') <> '1' and idGrupo is distinct from :treino and idGrupo is "
      "distinct from :usuarios"_s;
  conexao.Execute(u"update relatorios set idGrupo = :usuarios where modulo = 'TRE' and "_s + fora, params);
  conexao.Execute(
      u"update relatorios set idGrupo = :usuarios where coalesce(trim(modulo), '') = '' and idGrupo in "
      "(select s.id from grupos_relatorios s join grupos_relatorios p on p.id = s.idGrupoPai where "
      "p.nome like 'TRE%') and "_s +
          fora,
      params);
}

void TDadosPadraoTreinamento::removerTabelaTre(db::Connection& conexao, IProgressoAnalise*) {
  conexao.Execute(u"drop table if exists tre_capacitacoes_resp"_s, db::Params{});
  conexao.Execute(u"drop table if exists tre_capacitacoes"_s, db::Params{});
}

}  // namespace kelpo::core
