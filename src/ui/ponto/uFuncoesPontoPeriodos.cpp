#include "ui/ponto/uFuncoesPontoPeriodos.h"

#include "core/base/Contexto.h"
#include "core/base/uFuncoesExtras.h"
#include "core/db/uCompetencia.h"
#include "core/db/uConnection.h"
#include "core/util/uCompetenciaModulo.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/rtl/StrConvert.h"
#include "ui/lists/uFuncoesPonto.h"

namespace kelpo::ui::ponto {
namespace {

// The three overlap conditions of a period `p` with the range :ini .. :fim.
QString sobreposicao(const QString& p) {
  return QStringLiteral(
             "( ( %1.dataInicio <= :ini and %1.dataFim >= :fim )"
             " or ( %1.dataInicio >= :ini and %1.dataInicio <= :fim )"
             " or ( %1.dataFim >= :ini and %1.dataFim <= :fim ) )")
      .arg(p);
}

std::unique_ptr<db::Query> abrir(const QString& sql, const db::Params& params) {
  auto q = std::make_unique<db::Query>(core::getConnection());
  q->SetSQL(sql);
  q->Parameters() = params;
  q->Open();
  return q;
}

std::shared_ptr<TPeriodoPonto> periodoDo(const TItemComboEx& item) {
  if (const auto* p = std::any_cast<std::shared_ptr<TPeriodoPonto>>(&item.objeto)) return *p;
  return nullptr;
}

const TItemComboEx* selecionado(const TComboEx& cmb) {
  if (cmb.itemIndex < 0 || cmb.itemIndex >= int(cmb.itens.size())) return nullptr;
  return &cmb.itens[size_t(cmb.itemIndex)];
}

template <typename F>
QString idsDaSelecao(const TComboEx& cmb, F id) {
  const TItemComboEx* item = selecionado(cmb);
  if (!item) return {};
  if (auto p = periodoDo(*item)) return QString::number(id(*p));
  QStringList ids;
  for (size_t i = size_t(cmb.itemIndex) + 1; i < cmb.itens.size() && cmb.itens[i].indentacao >= 1; ++i)
    if (auto p = periodoDo(cmb.itens[i])) ids << QString::number(id(*p));
  return ids.join(QLatin1Char(','));
}

QString codigoDoCabecalho(const TItemComboEx& item) {
  if (const auto* i = std::any_cast<std::shared_ptr<core::TItemBase>>(&item.objeto)) return (*i)->getCodigo();
  return {};
}

}  // namespace

std::unique_ptr<db::Query> consultaProcessos(unsigned estado, int idGrupo, const QString&,
                                             int idCompetencia) {
  db::Params params;
  QString condicoes;
  int id = idCompetencia;
  if (id < 1) {
    const core::TCompetencia* atual = core::contextoAtual().competenciaPonto;
    id = atual && atual->isDefined() ? atual->getId() : 0;
  }
  if (id >= 1) {
    condicoes = QStringLiteral("p.idCompetencia = :idCompetencia");
    params.set(QStringLiteral("idCompetencia"), id);
  } else {
    condicoes = QStringLiteral("p.idCompetencia = 0");
  }
  if (estado & pProcessado) condicoes += QStringLiteral(" and p.processado = '1'");
  if (estado & pAberto) {
    condicoes += QStringLiteral(" and p.fechado = '0' and p.bloqueado = '0'");
  } else {
    if (estado & pFechado) condicoes += QStringLiteral(" and p.fechado = '1'");
    if (estado & pBloqueado) condicoes += QStringLiteral(" and p.bloqueado = '1'");
  }
  if (idGrupo != -1) {
    condicoes += QStringLiteral(" and p.idGrupoBatimento = :idGrupo");
    params.set(QStringLiteral("idGrupo"), idGrupo);
  }
  return abrir(
      QStringLiteral("select p.*, c.mes, c.ano, g.nome, cf.mes mesFol, cf.ano anoFol from pt_periodos p"
                     " left join competencias c on c.id = p.idCompetencia"
                     " left join competencias cf on cf.id = p.idCompetenciaFolha"
                     " left join pt_grupos_batimentos g on g.id = p.idGrupoBatimento where ") +
          condicoes + QStringLiteral(" order by dataInicio desc, datafim, idCompetenciaFolha, nome"),
      params);
}

QString getIdsPeriodos(const TComboEx& cmb) {
  return idsDaSelecao(cmb, [](const TPeriodoPonto& p) { return p.id; });
}

QString getIdsGrupoBatimento(const TComboEx& cmb) {
  return idsDaSelecao(cmb, [](const TPeriodoPonto& p) { return p.idGrupo; });
}

void getDataPeriodoCompFolhaGrupos(const TComboEx& cmb, rtl::TDateTime& dataInicio, rtl::TDateTime& dataFim,
                                   int& idCompetenciaFolha) {
  const TItemComboEx* item = selecionado(cmb);
  if (!item) return;
  if (auto p = periodoDo(*item)) {
    dataInicio = p->dataInicio;
    dataFim = p->dataFim;
    return;
  }
  const QStringList partes = codigoDoCabecalho(*item).split(QLatin1Char(';'));
  if (partes.size() != 3) return;
  dataInicio = rtl::StrToDate(partes[0]);
  dataFim = rtl::StrToDate(partes[1]);
  idCompetenciaFolha = partes[2].toInt();
}

void getDataInicioFimGrupos(const TComboEx& cmb, rtl::TDateTime& dataInicio, rtl::TDateTime& dataFim) {
  int competencia = 0;
  getDataPeriodoCompFolhaGrupos(cmb, dataInicio, dataFim, competencia);
}

std::unique_ptr<db::Query> getPeriodosFechadosBloqueados(rtl::TDateTime dtInicio, rtl::TDateTime dtFim,
                                                         int idGrupoBatimento) {
  QString sql = QStringLiteral(
                    "select p.*, g.nome nomeGrupo from pt_periodos p"
                    " left join pt_grupos_batimentos g on g.id = p.idGrupoBatimento where ") +
                sobreposicao(QStringLiteral("p"));
  db::Params params{{"ini", rtl::DateOf(dtInicio)}, {"fim", rtl::DateOf(dtFim)}};
  if (idGrupoBatimento > 0) {
    sql += QStringLiteral(" and p.idGrupoBatimento = :grupo");
    params.set(QStringLiteral("grupo"), idGrupoBatimento);
  }
  return abrir(sql + QStringLiteral(" and (p.bloqueado = '1' or p.fechado = '1') order by p.dataInicio"),
               params);
}

std::unique_ptr<db::Query> getColaboradoresBloqueados(rtl::TDateTime dataInicial, rtl::TDateTime dataFinal,
                                                      int idPessoa) {
  QString sql =
      QStringLiteral(
          "select p.id, p.codigo, p.nome, p.idGrupoBatimento, pp.idperiodo, pp.bloqueado colabBloqueado,"
          " pe.datainicio, pe.datafim, pe.bloqueado, pe.fechado, g.nome nomeGrupo from pessoas p"
          " left join pt_periodos pe on pe.idgrupobatimento = p.idgrupobatimento"
          " left join pt_periodos_pessoas pp on p.id = pp.idpessoa and pe.id = pp.idPeriodo"
          " left join pt_grupos_batimentos g on g.id = p.idGrupoBatimento where ") +
      sobreposicao(QStringLiteral("pe")) +
      QStringLiteral(" and ( pp.bloqueado = '1' or pe.bloqueado = '1' or pe.fechado = '1' )");
  db::Params params{{"ini", rtl::DateOf(dataInicial)}, {"fim", rtl::DateOf(dataFinal)}};
  if (idPessoa > 0) {
    sql += QStringLiteral(" and p.id = :idPessoa");
    params.set(QStringLiteral("idPessoa"), idPessoa);
  }
  return abrir(sql + QStringLiteral(" order by p.id, pe.dataInicio"), params);
}

std::unique_ptr<db::Query> GetPeriodoProcessado(rtl::TDateTime dataReferencia, int idPessoa) {
  return abrir(
      QStringLiteral("select pp.id idPeriodoPessoa, pe.id idPeriodo from pessoas p"
                     " left join pt_periodos pe on pe.idgrupobatimento = p.idgrupobatimento"
                     " left join pt_periodos_pessoas pp on p.id = pp.idpessoa and pe.id = pp.idPeriodo"
                     " where pe.dataInicio <= :data and pe.dataFim >= :data"
                     " and ( pp.processado = '1' or pe.processado = '1' ) and p.id = :idPessoa"),
      {{"data", rtl::DateOf(dataReferencia)}, {"idPessoa", idPessoa}});
}

void SetProcessoComCritica(rtl::TDateTime dataReferencia, int idPessoa) {
  auto q = GetPeriodoProcessado(dataReferencia, idPessoa);
  if (q->IsEmpty() || q->FieldByName(QStringLiteral("idPeriodoPessoa")).IsNull()) return;
  db::Connection& c = core::getConnection();
  db::Savepoint sp(c);
  c.Execute(QStringLiteral("update pt_periodos_pessoas set processadoCritica = '1' where id = :id"),
            {{"id", q->FieldByName(QStringLiteral("idPeriodoPessoa")).Value()}});
  if (!q->FieldByName(QStringLiteral("idPeriodo")).IsNull())
    c.Execute(QStringLiteral("update pt_periodos set processadoCritica = '1' where id = :id"),
              {{"id", q->FieldByName(QStringLiteral("idPeriodo")).Value()}});
  sp.release();
}

std::unique_ptr<core::TCompetencia> getCompetenciaFolha(int idCompetencia) {
  auto c = std::make_unique<core::TCompetencia>();
  core::carregarCompetencia(*c, idCompetencia);
  return c;
}

void LoadPeriodoPontoPorCompetencia(int competenciaPonto, rtl::TDateTime& dataInicial,
                                    rtl::TDateTime& dataFinal) {
  const db::ResultSet r = core::getConnection().Query(
      QStringLiteral("select min( datainicio ) dataInicial, max( datafim ) dataFinal from pt_periodos"
                     " where idCompetencia = :idCompetencia"),
      {{"idCompetencia", competenciaPonto}});
  dataInicial = dataFinal = rtl::TDateTime();
  if (r.rows.empty()) return;
  if (!r.rows.front()[0].isNull()) dataInicial = rtl::DateOf(r.rows.front()[0].toDateTime());
  if (!r.rows.front()[1].isNull()) dataFinal = rtl::DateOf(r.rows.front()[1].toDateTime());
}

rtl::TDateTime getDataFimPonto() {
  const core::TCompetencia* atual = core::contextoAtual().competenciaPonto;
  const db::ResultSet r = core::getConnection().Query(
      QStringLiteral("select dataFim from pt_periodos where idCompetencia = :id limit 1"),
      {{"id", atual ? atual->getId() : 0}});
  return r.rows.empty() || r.rows.front()[0].isNull() ? rtl::TDateTime() : r.rows.front()[0].toDateTime();
}

QString GetNomeGrupoBatimento(int idGrupo) {
  if (idGrupo < 1) return {};
  const db::ResultSet r = core::getConnection().Query(
      QStringLiteral("select nome from pt_grupos_batimentos where id = :id"), {{"id", idGrupo}});
  return r.rows.empty() ? QString() : r.rows.front()[0].toString();
}

QString GetNomeGrupoBatimento(int idPessoa, rtl::TDateTime dataReferencia, bool mostrarID) {
  const db::ResultSet r = core::getConnection().Query(
      QStringLiteral(
          "select g.id, g.nome from pt_grupos_batimentos_pessoas p"
          " left join pt_grupos_batimentos g on g.id = p.idGrupoBatimento"
          " where p.idPessoa = :idPessoa and ( ( p.dataFim is not null and :data between p.dataInicio and"
          " p.dataFim ) or ( p.dataFim is null and p.dataInicio <= :data ) ) order by p.dataInicio desc"),
      {{"idPessoa", idPessoa}, {"data", rtl::DateOf(dataReferencia)}});
  if (r.rows.empty()) return {};
  const QString nome = r.rows.front()[1].toString();
  return mostrarID ? QStringLiteral("ID: ") + r.rows.front()[0].toString() + QStringLiteral(" - ") + nome
                   : nome;
}

std::unique_ptr<db::Query> getBuiderGruposColaborador(int, int idPessoa, rtl::TDateTime dtFim) {
  const core::TCompetencia* atual = core::contextoAtual().competenciaPonto;
  return abrir(
      QStringLiteral(
          "select pe.id as idPessoa, -1 as id, initCap( 'T' ) || 'odos os grupos' as nome,"
          " initCap( 'T' ) || 'odos os grupos de batimentos dentro do período' as descricao from pessoas pe"
          " where pe.id = :p"
          " union all"
          " select x.idPessoa, x.id, x.nome, substr( string_agg( to_char( x.dataInicio, 'DD/MM/YYYY' ) || "
          "',' ||"
          " coalesce( to_char( x.dataFim, 'DD/MM/YYYY' ), '' ), ';' order by x.dataInicio, coalesce( "
          "x.dataFim,"
          " :dtFim ) ), 1, 200 ) from ( select distinct gbp.idPessoa, g.id, g.nome, gbp.dataInicio, "
          "gbp.dataFim"
          " from pt_grupos_batimentos_pessoas gbp join pt_grupos_batimentos g on g.id = gbp.idGrupoBatimento"
          " join pt_periodos pr on pr.idGrupoBatimento = gbp.idGrupoBatimento and pr.idCompetencia = :comp"
          " where gbp.idPessoa = :p and gbp.dataInicio <= pr.dataFim"
          " and coalesce( gbp.dataFim, :dtFim ) >= pr.dataInicio ) x"
          " group by x.idPessoa, x.id, x.nome order by 2"),
      {{"p", idPessoa}, {"dtFim", rtl::DateOf(dtFim)}, {"comp", atual ? atual->getId() : 0}});
}

}  // namespace kelpo::ui::ponto
