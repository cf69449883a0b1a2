// Time-and-attendance routines of putPTE that read the database: the grouped
// time periods, one working day of a schedule and a clock group's
// justification grid.
#include "core/db/QueryBuilder.h"
#include "core/util/Item.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/FormatSettings.h"
#include "ui/lists/putPTE.h"
#include "ui/ponto/uFuncoesPontoPeriodos.h"

#include <cmath>
#include <memory>

namespace kelpo::ui {

namespace {

struct ChaveGrupo {
  double inicio = 0, fim = 0;
  int competencia = 0;
  bool operator==(const ChaveGrupo&) const = default;
};

ChaveGrupo chave(const db::DataSet& c) {
  return {c.FieldByName(QStringLiteral("dataInicio")).AsDateTime().dayNumber(),
          c.FieldByName(QStringLiteral("dataFim")).AsDateTime().dayNumber(),
          c.FieldByName(QStringLiteral("idCompetenciaFolha")).AsInteger()};
}

int imagemPeriodo(const db::DataSet& c) {
  const auto flag = [&](const char* nome) {
    return c.FieldByName(QString::fromLatin1(nome)).AsString() == u"1";
  };
  if (flag("bloqueado") || flag("fechado")) return IMG_PROCESSO_FECHADO;
  if (flag("processado")) return IMG_PROCESSO_CALCULADO;
  return IMG_PROCESSO_ABERTO;
}

QString competenciaFolha(const db::DataSet& c) {
  const int mes = c.FieldByName(QStringLiteral("mesFol")).AsInteger();
  QString nome = mes >= 1 && mes <= 12 ? rtl::FormatSettings().LongMonthNames[mes - 1] : QString();
  if (!nome.isEmpty()) nome[0] = nome[0].toUpper();
  return QStringLiteral("%1/%2").arg(nome).arg(c.FieldByName(QStringLiteral("anoFol")).AsInteger());
}

QString data(rtl::TDateTime d) {
  return rtl::FormatDateTime(rtl::FormatSettings().ShortDateFormat, d);
}

double dias(rtl::TDateTime t) {
  return std::floor(t.dayNumber());
}

struct Justificativa {
  const char* descricao;
  const char* campo;
};
constexpr Justificativa kJustificativas[] = {{"Sem marcação de entrada", "idJustSemEntrada"},
                                             {"Sem marcação de saída", "idJustSemSaida"},
                                             {"Intervalo irregular", "idJustIntevIrregular"},
                                             {"Batimento irregular", "idJustBatimentoIrregular"},
                                             {"Entrada em atraso", "idJustEntradaAtraso"},
                                             {"Saída antecipada", "idJustSaidaAntec"},
                                             {"Falta(dia)", "idJustFalta"},
                                             {"Hora extra", "idJustHoraExtra"},
                                             {"Hora extra irregular", "idJustHoraExtraIrregular"}};

}  // namespace

void putJustificativasGruposBatimento(db::DataSet& tmpJustificativas, const db::DataSet& grupo) {
  for (const Justificativa& j : kJustificativas) {
    const QString descricao = QString::fromUtf8(j.descricao), campo = QString::fromLatin1(j.campo);
    if (tmpJustificativas.Locate(QStringLiteral("descricao"), rtl::Variant(descricao)))
      tmpJustificativas.Edit();
    else
      tmpJustificativas.Append();
    tmpJustificativas.FieldByName(QStringLiteral("descricao")).SetAsString(descricao);
    tmpJustificativas.FieldByName(QStringLiteral("evento")).SetAsString(grupo.FieldByName(campo).AsString());
    tmpJustificativas.FieldByName(QStringLiteral("campo")).SetAsString(campo);
    tmpJustificativas.FieldByName(QStringLiteral("condicao")).SetAsString(QString());
    tmpJustificativas.Post();
  }
}

void putProcessosEx(TComboEx& cmbProcessos, db::DataSet& consulta) {
  ChaveGrupo atual;
  bool abriuGrupo = false;
  for (; !consulta.Eof();) {
    auto periodo = std::make_shared<TPeriodoPonto>(consulta);
    const ChaveGrupo linha = chave(consulta);
    abriuGrupo = !(linha == atual);
    if (abriuGrupo) {
      const QString codigo = QStringLiteral("%1;%2;%3")
                                 .arg(data(periodo->dataInicio), data(periodo->dataFim))
                                 .arg(linha.competencia);
      const QString texto =
          QStringLiteral("De %1 à %2 - Comp. Folha: %3")
              .arg(data(periodo->dataInicio), data(periodo->dataFim), competenciaFolha(consulta));
      cmbProcessos.itens.push_back(
          {texto, IMG_PROCESSO_GRUPO, 0,
           std::shared_ptr<core::TItemBase>(std::make_shared<core::TItem>(codigo, QString()))});
      atual = linha;
    }
    TItemComboEx item{periodo->getDescricaoPeriodo(), imagemPeriodo(consulta), 1,
                      std::shared_ptr<TPeriodoPonto>(periodo)};
    consulta.Next();
    const bool proximaNoGrupo = !consulta.Eof() && chave(consulta) == atual;
    if (abriuGrupo && !proximaNoGrupo) {
      cmbProcessos.itens.pop_back();
      item.indentacao = 0;
    }
    cmbProcessos.itens.push_back(std::move(item));
  }
  if (cmbProcessos.itens.size() == 1) cmbProcessos.itemIndex = 0;
}

void putEntradaSaida(rtl::TDateTime data, rtl::TDateTime entrada, rtl::TDateTime saida,
                     rtl::TDateTime ch_diaria, THorarioTrabalho& horario) {
  const double e = HHMM(entrada, false).dayNumber(), s = HHMM(saida, false).dayNumber();
  const double diasCarga = dias(ch_diaria);
  horario.entrada = data + e;
  horario.saida = (s >= e || diasCarga >= 1) ? data + diasCarga + s : data + 1.0 + s;
}

void putHorarioTrabalho(int idHorarioDia, rtl::TDateTime data, THorarioTrabalho& horario,
                        db::DataSet* horarios) {
  std::unique_ptr<db::Query> propria;
  if (!horarios) {
    core::TQueryBuilder b(QStringLiteral("horariotrabalho"), QStringLiteral("h"), false);
    propria = b.CreateQuery();
    horarios = propria.get();
  }
  horarios->First();
  while (!horarios->Eof() && horarios->FieldByName(QStringLiteral("id")).AsInteger() != idHorarioDia)
    horarios->Next();
  if (horarios->Eof()) return;
  const auto hora = [&](const QString& campo) {
    return HHMM(horarios->FieldByName(campo).AsDateTime(), false);
  };
  const auto preenchido = [&](const QString& campo) { return !horarios->FieldByName(campo).IsNull(); };
  horario.id = idHorarioDia;
  horario.ch_diaria = horarios->FieldByName(QStringLiteral("ch_diaria")).AsDateTime();
  const double diasCarga = dias(horario.ch_diaria);

  putEntradaSaida(data, hora(QStringLiteral("entrada")), hora(QStringLiteral("saida")), horario.ch_diaria,
                  horario);

  rtl::TDateTime corrente = data;
  for (int k = 1; k <= 4; ++k) {
    const QString e = QStringLiteral("entrada%1").arg(k), s = QStringLiteral("saida%1").arg(k);
    if (!preenchido(e) || !preenchido(s)) continue;
    const double he = hora(e).dayNumber(), hs = hora(s).dayNumber();
    horario.horarios[2 * k - 2] = corrente + he;
    if (hs < he)
      corrente += 1.0;
    else if (hs == he)
      corrente += diasCarga;
    horario.horarios[2 * k - 1] = corrente + hs;
  }
}

}  // namespace kelpo::ui

namespace kelpo::ui::ponto {

void putProcessos(TComboEx& cmbProcessos, int idGrupo) {
  auto q = consultaProcessos(0, idGrupo, QString(), -1);
  putProcessosEx(cmbProcessos, *q);
}

void putProcessosAbertor(TComboEx& cmbProcessos, int idGrupo) {
  auto q = consultaProcessos(pAberto, idGrupo, QString(), -1);
  putProcessosEx(cmbProcessos, *q);
}

}  // namespace kelpo::ui::ponto
