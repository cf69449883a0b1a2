#include "ui/folha/FuncoesFolha.h"

#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/base/ModeloTexto.h"
#include "core/db/FragmentoSql.h"
#include "core/db/QueryBuilder.h"
#include "core/db/uCompetencia.h"
#include "core/db/uConnection.h"
#include "core/util/WrapperClasses.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"
#include "ui/lists/putFP.h"
#include "ui/lists/uProcesso.h"

#include <QRegularExpression>
#include <cmath>

namespace kelpo::ui::folha {
namespace {

constexpr const char* kProcessos = R"(
select p.*, c.mes, c.ano, g.nome, g.tipoFolha,
       dense_rank() over ( partition by p.processo, p.dataInicio, p.tipoFolhaComplementar, p.idGrupoPagamento
                           order by p.processo, p.dataInicio desc, p.tipoFolhaComplementar, p.idGrupoPagamento,
                                    p.dataCalculo, p.id ) as ordem,
       CASE WHEN tipoFolha IN ( UPPER('M'), UPPER('A') ) THEN last_day(p.dataPagamento) ELSE p.dataFim END
         as dataReferencia
  from fp_processos p
  left join competencias c on c.id = p.idCompetencia
  left join fp_grupos_pagamento g on g.id = p.idGrupoPagamento
 where {{condicoes}}
 order by dataReferencia, nome, dataInicio, dataPagamento)";

std::shared_ptr<TProcesso> processoDo(const TItemComboEx& item) {
  if (const auto* p = std::any_cast<std::shared_ptr<TProcesso>>(&item.objeto)) return *p;
  return nullptr;
}

// The entries under the heading at `indice` (indent 1 or more), or the
// process itself when it is one.
std::vector<std::shared_ptr<TProcesso>> processosDaSelecao(const TComboEx& cmb) {
  std::vector<std::shared_ptr<TProcesso>> r;
  if (cmb.itemIndex < 0 || cmb.itemIndex >= int(cmb.itens.size())) return r;
  if (auto p = processoDo(cmb.itens[size_t(cmb.itemIndex)])) return {p};
  for (size_t i = size_t(cmb.itemIndex) + 1; i < cmb.itens.size() && cmb.itens[i].indentacao >= 1; ++i)
    if (auto p = processoDo(cmb.itens[i])) r.push_back(p);
  return r;
}

// Codes of a quoted list "'fol','adt'" read back as values to bind.
QStringList codigosCitados(const QString& lista) {
  QStringList codigos;
  for (QString c : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    c = c.trimmed();
    if (c.size() >= 2 && c.startsWith(QLatin1Char('\'')) && c.endsWith(QLatin1Char('\'')))
      c = c.mid(1, c.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    codigos << c;
  }
  return codigos;
}

QString dataCurta(rtl::TDateTime d) {
  return rtl::FormatDateTime(rtl::FormatSettings().ShortDateFormat, d);
}

int inteiro(const rtl::Variant& v) {
  return v.isNull() ? 0 : int(v.toInt64());
}

}  // namespace

std::unique_ptr<db::Query> consultaProcessos(unsigned estado, int idGrupo, const QString& processo,
                                             int idCompetencia, bool porDataPagamento,
                                             bool cancelarDataPagamento) {
  db::Params params;
  QString competencia;
  int mes = 0, ano = 0;
  if (idCompetencia >= 1) {
    competencia = QStringLiteral("p.idCompetencia = :idCompetencia");
    params.set(QStringLiteral("idCompetencia"), idCompetencia);
  } else if (const core::TCompetencia* atual = core::contextoAtual().competenciaFolha;
             atual && atual->isDefined()) {
    competencia = QStringLiteral("p.idCompetencia = :idCompetencia");
    params.set(QStringLiteral("idCompetencia"), atual->getId());
    mes = atual->getMes();
    ano = atual->getAno();
  } else {
    competencia = QStringLiteral("p.idCompetencia = 0");
  }
  if (porDataPagamento && !cancelarDataPagamento) {
    if (idCompetencia >= 1) {
      const db::ResultSet r = core::getConnection().Query(
          QStringLiteral("select mes, ano from competencias where id = :id"), {{"id", idCompetencia}});
      if (!r.rows.empty()) {
        mes = inteiro(r.rows.front()[0]);
        ano = inteiro(r.rows.front()[1]);
      }
    }
    competencia = QStringLiteral("( ( ") + competencia +
                  QStringLiteral(
                      " and 1 = 0 ) or ( extract(month from p.dataPagamento) = :mes"
                      " and extract(year from p.dataPagamento) = :ano ) )");
    params.set(QStringLiteral("mes"), mes);
    params.set(QStringLiteral("ano"), ano);
  }
  QString condicoes = competencia;
  if (estado & pCalculado) condicoes += QStringLiteral(" and p.calculado = '1'");
  if (estado & pAberto) {
    condicoes += QStringLiteral(" and p.fechado = '0' and p.bloqueado = '0'");
  } else {
    if (estado & pFechado) condicoes += QStringLiteral(" and p.fechado = '1'");
    if (estado & pBloqueado) condicoes += QStringLiteral(" and p.bloqueado = '1'");
  }
  if (idGrupo != -1) {
    condicoes += QStringLiteral(" and g.id = :idGrupo");
    params.set(QStringLiteral("idGrupo"), idGrupo);
  }
  if (!processo.trimmed().isEmpty()) {
    const core::TFragmentoSql lista =
        core::condicaoEmLista(QStringLiteral("substr(p.processo,1,3)"), core::icIn, codigosCitados(processo));
    condicoes += QStringLiteral(" and ") + lista.texto;
    core::juntarValores(params, lista.valores);
  }
  auto q = std::make_unique<db::Query>(core::getConnection());
  q->SetSQL(core::preencherModelo(QString::fromUtf8(kProcessos), {{QStringLiteral("condicoes"), condicoes}}));
  q->Parameters() = params;
  q->Open();
  return q;
}

bool getUltimoProcessoFechado(int idGrupo, int& mes, int& ano) {
  mes = ano = 0;
  const db::ResultSet r = core::getConnection().Query(
      QStringLiteral("select c.mes, c.ano from fp_processos p join competencias c on c.id = p.idCompetencia"
                     " where p.idGrupoPagamento = :grupo and p.processo = 'fol' and p.fechado = '1'"
                     " order by c.ano desc, c.mes desc limit 1"),
      {{"grupo", idGrupo}});
  if (r.rows.empty()) return false;
  mes = inteiro(r.rows.front()[0]);
  ano = inteiro(r.rows.front()[1]);
  return mes >= 1 && ano > 0;
}

std::unique_ptr<db::Query> getHierarquiasEpoca(int mes, int ano, bool& isTabelaHistorica) {
  isTabelaHistorica = false;
  core::TQueryBuilder b(QStringLiteral("hierarquias"), QStringLiteral("h"));
  b.setOrderBy(QStringLiteral("h.codigo"));
  if (mes < 1 || ano < 1) return b.CreateQuery();
  core::TCompetencia epoca;
  epoca.setMesAno(uint8_t(mes), uint16_t(ano));
  b.setModoHistorico(true);
  b.setCompetencia(&epoca);
  auto q = b.CreateQuery();
  isTabelaHistorica = epoca.hasDadosHistoricos(nullptr, nullptr);
  return q;
}

QString getProcessoHistorico(const core::TCompetencia& competencia, const QString& idsGrupos) {
  QString sql = QStringLiteral(
      "select substr(p.processo, 1, 3) from fp_processos p join competencias c on c.id = p.idCompetencia"
      " where (p.processo like 'cfo%' or p.processo like 'fol%') and c.mes = :mes and c.ano = :ano"
      " and p.dataUltimoCalculo is not null");
  db::Params params{{"mes", int(competencia.getMes())}, {"ano", int(competencia.getAno())}};
  const QString ids = QString(idsGrupos).remove(QRegularExpression(QStringLiteral("[()\\s]")));
  if (!ids.isEmpty()) {
    std::vector<rtl::Variant> valores;
    for (const QString& id : ids.split(QLatin1Char(','), Qt::SkipEmptyParts))
      valores.emplace_back(id.toInt());
    sql += QStringLiteral(" and p.idGrupoPagamento = any(:grupos)");
    params.setArray(QStringLiteral("grupos"), valores);
  }
  const db::ResultSet r =
      core::getConnection().Query(sql + QStringLiteral(" order by p.dataUltimoCalculo desc limit 1"), params);
  return r.rows.empty() ? QStringLiteral("fol") : r.rows.front()[0].toString();
}

std::map<QString, int> getPrioridadesCalculo() {
  rtl::TStringList lista;
  putPrioridadesCalculo(lista);
  std::map<QString, int> prioridades;
  for (int i = 0; i < lista.Count(); ++i)
    prioridades[lista.Strings(i)] = lista.Object<std::shared_ptr<core::TIntegerWrapper>>(i)->value;
  return prioridades;
}

QString getProcesso(const TComboEx& cmb) {
  if (cmb.itemIndex < 0 || cmb.itemIndex >= int(cmb.itens.size())) return {};
  const TItemComboEx& item = cmb.itens[size_t(cmb.itemIndex)];
  if (auto p = processoDo(item)) return p->processo;
  if (const auto* i = std::any_cast<std::shared_ptr<core::TItemBase>>(&item.objeto)) return (*i)->getCodigo();
  return {};
}

QString getProcessosIDs(const TComboEx& cmb) {
  QStringList ids;
  for (const auto& p : processosDaSelecao(cmb)) ids << QString::number(p->id);
  return ids.join(QLatin1Char(','));
}

QString getGruposIDs(const TComboEx& cmb) {
  QStringList ids;
  for (const auto& p : processosDaSelecao(cmb)) {
    const QString id = QString::number(p->idGrupoPagamento);
    if (!ids.contains(id)) ids << id;
  }
  return ids.join(QLatin1Char(','));
}

QString getTipoFolhaComplementar(const TComboEx& cmb) {
  const auto processos = processosDaSelecao(cmb);
  return processos.empty() ? QString() : processos.front()->tipoFolhaComplementar;
}

rtl::TDateTime getProcessosDataPagamento(const TComboEx& cmb) {
  const auto processos = processosDaSelecao(cmb);
  return processos.empty() ? rtl::TDateTime() : processos.front()->dataPagamento;
}

void freeComboExItensObj(TComboEx* cmb) {
  if (!cmb) return;
  cmb->itens.clear();
  cmb->itemIndex = -1;
}

QString getDescricaoSituacaoAtualColaborador(int idPessoa, const QString& inativo, bool lCompetenciaAtual) {
  if (inativo != QLatin1String("0"))
    return inativo == QLatin1String("2") ? QStringLiteral("Inativo com rescisão complementar")
                                         : QStringLiteral("Inativo");
  const core::TCompetencia* comp = core::contextoAtual().competenciaFolha;
  const bool comCompetencia = comp && comp->isDefined();
  QString sql = QStringLiteral(
      "select pm.dataInicial, pm.dataFinal, s.descricao, m.descricaoResumida from pessoas_movimentacoes pm"
      " left join tabela_situacoes s on s.codigo = pm.codSituacao"
      " left join tabela_movimentacoes m on m.codigo = pm.codMovimentacao"
      " where pm.idPessoa = :idPessoa");
  db::Params params{{"idPessoa", idPessoa}};
  if (comCompetencia) {
    sql += QStringLiteral(" and pm.dataInicial <= :P0 and ( pm.dataFinal is null or pm.dataFinal >= :P1 )");
    params.set(QStringLiteral("P0"), rtl::DateOf(comp->getDataFinal()));
    params.set(QStringLiteral("P1"), rtl::DateOf(comp->getDataInicial()));
  }
  const db::ResultSet r =
      core::getConnection().Query(sql + QStringLiteral(" order by pm.dataInicial desc"), params);
  const rtl::TDateTime hoje = rtl::Date();
  for (const db::Row& l : r.rows) {
    const rtl::TDateTime inicio = rtl::DateOf(l[0].toDateTime());
    bool casa = false;
    if (l[1].isNull()) {
      casa = inicio <= hoje;
    } else if (lCompetenciaAtual && comCompetencia) {
      casa = true;  // the query kept only movements that overlap the month
    } else {
      casa = hoje >= inicio && hoje <= rtl::DateOf(l[1].toDateTime());
    }
    if (casa) return l[2].toString() + QStringLiteral(" ( ") + l[3].toString() + QStringLiteral(" )");
  }
  return QStringLiteral("Ativo");
}

QString diasParaAnoMesExtenso(int dias) {
  if (dias <= 0) return {};
  int ano = 0, mes = 0, dia = 0;
  rtl::DecodeDate(rtl::TDateTime(double(dias) + 1), ano, mes, dia);
  if (dia < QDate(ano, mes, 1).daysInMonth()) {
    --mes;
  } else if (mes == 12) {
    ++ano;
    mes = 0;
  }
  const int anos = ano - 1900;
  if (anos == 0 && mes == 0) return {};
  return QStringLiteral("%1 A %2 M").arg(anos, 2, 10, QLatin1Char('0')).arg(mes, 2, 10, QLatin1Char('0'));
}

std::unique_ptr<db::Query> getConsultaMovColaboradorPeriodo(int idColaborador, rtl::TDateTime dtInicio,
                                                            rtl::TDateTime dtFim,
                                                            const QString& caracteristica,
                                                            bool todosColaboradores, bool executarConsulta) {
  QString sql = QStringLiteral(
      "select t.codigo, t.descricaoResumida, t.caracteristica, m.dataInicial, m.dataFinal, m.idpessoa"
      " from pessoas_movimentacoes m"
      " left join tabela_movimentacoes t on t.codigo=m.codMovimentacao"
      " left join tabela_situacoes s on s.codigo=t.codSituacao where");
  if (!caracteristica.isEmpty()) sql += QStringLiteral(" t.caracteristica not in ( 'R', 'T' ) and");
  sql += QStringLiteral(
      " ( s.codigo <> '00' or t.caracteristica in ('G','E') ) and"
      " ( ( m.dataInicial >= :P0 and m.dataInicial <= :P1 )"
      "   or ( m.dataFinal is null and m.dataInicial <= :P2 )"
      "   or ( m.dataInicial <= :P3 and m.dataFinal >= :P4 ) )");
  if (todosColaboradores)
    sql += QStringLiteral(" order by m.idPessoa");
  else
    sql += QStringLiteral(" and m.idPessoa=:P5");
  auto q = std::make_unique<db::Query>(core::getConnection());
  q->SetSQL(sql);
  const rtl::Variant inicio = executarConsulta ? rtl::Variant(dtInicio) : rtl::Variant();
  const rtl::Variant fim = executarConsulta ? rtl::Variant(dtFim) : rtl::Variant();
  db::Params& p = q->Parameters();
  p.set(QStringLiteral("P0"), inicio).set(QStringLiteral("P1"), fim).set(QStringLiteral("P2"), fim);
  p.set(QStringLiteral("P3"), fim).set(QStringLiteral("P4"), inicio);
  if (!todosColaboradores)
    p.set(QStringLiteral("P5"), executarConsulta ? rtl::Variant(idColaborador) : rtl::Variant());
  q->Open();
  return q;
}

QString getDescMovimentacoes(const db::DataSet& m) {
  auto campo = [&](const char* nome) -> const db::Field& { return m.FieldByName(QString::fromLatin1(nome)); };
  QString texto = campo("codigo").AsString() + QStringLiteral(" - ") + campo("descricaoResumida").AsString();
  if (campo("dataFinal").IsNull())
    return texto + QStringLiteral(" Em: ") + dataCurta(campo("dataInicial").AsDateTime());
  return texto + QStringLiteral(" De: ") + dataCurta(campo("dataInicial").AsDateTime()) +
         QStringLiteral(" a ") + dataCurta(campo("dataFinal").AsDateTime());
}

TRecMovimentacoes movimentacoesColaboradorPeriodo(int idColaborador, rtl::TDateTime dtInicio,
                                                  rtl::TDateTime dtFim, const QString& caracteristica) {
  TRecMovimentacoes r;
  auto q = getConsultaMovColaboradorPeriodo(idColaborador, dtInicio, dtFim, caracteristica, false, true);
  if (q->IsEmpty()) return r;
  r.movimentacoes = std::make_unique<rtl::TStringList>();
  for (q->First(); !q->Eof(); q->Next()) {
    const QString descricao = getDescMovimentacoes(*q);
    const QString carac = q->FieldByName(QStringLiteral("caracteristica")).AsString();
    r.movimentacoes->AddObject(descricao, std::make_shared<core::TItem>(carac, descricao));
    if ((carac == QLatin1String("R") || carac == QLatin1String("T")) &&
        q->FieldByName(QStringLiteral("dataFinal")).IsNull())
      r.demitido = true;
  }
  return r;
}

std::unique_ptr<db::Query> getDatasetMesmaMatricula(const QString& matricula, const QString& tipoPessoa,
                                                    const QString& codHierarquia, const QString& orderBy) {
  QString sql = QStringLiteral("select * from pessoas where 1 = 1");
  db::Params params;
  if (!matricula.isEmpty()) {
    sql += QStringLiteral(" and codigo = :codigo");
    params.set(QStringLiteral("codigo"), matricula);
  }
  if (!tipoPessoa.isEmpty()) {
    sql += QStringLiteral(" and TipoPessoa = :tipoPessoa");
    params.set(QStringLiteral("tipoPessoa"), tipoPessoa);
  }
  const db::ResultSet cfg =
      core::getConnection().Query(QStringLiteral("select matriculaPorHierarquia from configuracoes"));
  if (!cfg.rows.empty() && cfg.rows.front()[0].toString() == QLatin1String("1")) {
    sql += QStringLiteral(" and codHierarquia = :codHierarquia");
    params.set(QStringLiteral("codHierarquia"), codHierarquia);
  }
  // The order comes from code; anything but a list of column names is refused.
  static const QRegularExpression colunas(
      QStringLiteral(R"(^\s*[A-Za-z_][\w.]*(\s+(asc|desc))?(\s*,\s*[A-Za-z_][\w.]*(\s+(asc|desc))?)*\s*$)"),
      QRegularExpression::CaseInsensitiveOption);
  if (!orderBy.trimmed().isEmpty()) {
    if (!colunas.match(orderBy).hasMatch())
      throw rtl::Exception(QStringLiteral("Ordenação inválida: %1").arg(orderBy));
    sql += QStringLiteral(" order by ") + orderBy;
  }
  auto q = std::make_unique<db::Query>(core::getConnection());
  q->SetSQL(sql);
  q->Parameters() = params;
  q->Open();
  return q;
}

TRescisaoNormalRec GetRescisaoNormalRec(int idPessoa, int idRescisaoComplementar) {
  TRescisaoNormalRec rec;
  rec.IdPessoa = idPessoa;
  QString campos = QStringLiteral("r.id as idRescisao, r.esocial_status, comp.id as idCompetencia");
  QString juntas = QStringLiteral(
      " left join fp_processos p on p.id = r.idProcesso left join competencias comp on comp.id = "
      "p.idcompetencia");
  QString condicao =
      QStringLiteral(" where r.idPessoa = :pIdPessoa and subStr( r.tipoRescisao, 1, 1 ) = 'N'");
  db::Params params{{"pIdPessoa", idPessoa}};
  if (idRescisaoComplementar > 0) {
    campos += QStringLiteral(", r2.id as idRescisaoComplementar, comp2.id as IdCompetenciaComplementar");
    juntas += QStringLiteral(
        " left join rescisoes r2 on r2.idPessoa = r.idPessoa left join fp_processos p2 on p2.id = "
        "r2.idProcesso"
        " left join competencias comp2 on comp2.id = p2.idcompetencia");
    condicao += QStringLiteral(" and r2.id = :pIdRescisao");
    params.set(QStringLiteral("pIdRescisao"), idRescisaoComplementar);
  }
  const db::ResultSet r =
      core::getConnection().Query(QStringLiteral("select ") + campos + QStringLiteral(" from rescisoes r") +
                                      juntas + condicao + QStringLiteral(" limit 1"),
                                  params);
  if (r.rows.empty()) return rec;
  const db::Row& l = r.rows.front();
  rec.IdRescisao = inteiro(l[0]);
  rec.eSocialStatus = inteiro(l[1]);
  rec.IdCompetencia = inteiro(l[2]);
  if (idRescisaoComplementar > 0) {
    rec.IdRescisaoComplementar = inteiro(l[3]);
    rec.IdCompetenciaComplementar = inteiro(l[4]);
  }
  return rec;
}

int getNumDiasAviso(int idPessoa, db::DataSet& consultaFormula, rtl::TDateTime dtAvisoPrevio,
                    int qtdDiasUltimoAnoAviso, bool trabalhado, bool empregador, db::DataSet* dataset) {
  const auto calculo = core::ganchos().obter<TAvisoPrevioCalculo>();
  const bool achou = consultaFormula.Locate(QStringLiteral("id"), rtl::Variant(idPessoa));
  if (achou) {
    const db::Field* formula = consultaFormula.FindField(QStringLiteral("formula"));
    if (formula && !formula->IsNull()) {
      if (!calculo || !calculo->avaliarFormula) return 0;
      try {
        return int(
            std::trunc(calculo->avaliarFormula(formula->AsString() + QLatin1Char('\r'), consultaFormula)));
      } catch (const std::exception&) {
        return 0;
      }
    }
  }
  if (!calculo || !calculo->diasLegais) return 0;
  const db::Field* admissao = achou ? consultaFormula.FindField(QStringLiteral("dataAdmissao")) : nullptr;
  const rtl::TDateTime dataAdmissao =
      admissao && !admissao->IsNull() ? admissao->AsDateTime() : rtl::TDateTime();
  return calculo->diasLegais(dataAdmissao, dtAvisoPrevio, qtdDiasUltimoAnoAviso, trabalhado, empregador,
                             dataset);
}

int somarSuspensoesPorEvento(int idPessoa, int idEventoFixo, int idExcecao) {
  QString sql = QStringLiteral(
      "select sum(valor) from fp_atosIndisciplinares where idPessoa = :idPessoa and idEventoFixo = "
      ":idEventoFixo");
  db::Params params{{"idPessoa", idPessoa}, {"idEventoFixo", idEventoFixo}};
  if (idExcecao > 0) {
    sql += QStringLiteral(" and id <> :idExcecao");
    params.set(QStringLiteral("idExcecao"), idExcecao);
  }
  const db::ResultSet r = core::getConnection().Query(sql, params);
  return r.rows.empty() ? 0 : inteiro(r.rows.front()[0]);
}

bool isEmPeriodoCalamidade(rtl::TDateTime data) {
  const rtl::TDateTime dia = rtl::DateOf(data);
  return (dia >= rtl::EncodeDate(2020, 3, 22) && dia <= rtl::EncodeDate(2020, 8, 31)) ||
         (dia >= rtl::EncodeDate(2021, 4, 28) && dia <= rtl::EncodeDate(2021, 4, 28) + 120);
}

}  // namespace kelpo::ui::folha
