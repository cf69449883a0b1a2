#include "ui/ponto/uFuncoesPontoDia.h"

#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/db/uConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "ui/ponto/uFuncoesPonto.h"
#include "ui/ponto/uFuncoesPontoPeriodos.h"

namespace kelpo::ui::ponto {
namespace {

struct Irregularidade {
  int numero;
  const char* texto;
};

// In the order the descriptions list them.
constexpr Irregularidade kIrregularidades[] = {
    {1, "Sem marcação de entrada"},
    {2, "Sem marcação de saída"},
    {3, "Intervalo irregular"},
    {4, "Batimento irregular"},
    {5, "Entrada em atraso"},
    {6, "Saída antecipada"},
    {7, "Hora extra irregular"},
    {8, "Falta"},
    {10, "Atraso"},
    {9, "Hora extra"},
    {22, "Interjornada irregular"},
    {24, "Diferença dia pago"},
    {26, "Hora extra acima 2 horas"},
    {28, "Descanso intrajornada irregular"},
    {30, "Descanso 24h irregular"},
    {11, "Não processado"},
};

QString texto(const db::DataSet& ds, const char* campo) {
  return ds.FieldByName(QString::fromLatin1(campo)).AsString();
}

// At least one whole minute.
bool umMinutoOuMais(rtl::TDateTime horas) {
  return HHMM(horas, true) > rtl::TDateTime();
}

}  // namespace

TTipoDia getTipoDia(const db::DataSet& consulta) {
  if (!texto(consulta, "idFeriado").trimmed().isEmpty()) return tdFeriado;
  const int diaSemana =
      rtl::ToQDate(consulta.FieldByName(QStringLiteral("dataPonto")).AsDateTime()).dayOfWeek();
  if (diaSemana == 6) return tdSabado;
  if (diaSemana == 7) return tdDomingo;
  const QString horario = texto(consulta, "prog_idHorario").trimmed();
  if (horario.isEmpty()) return tdNormal;
  bool ok = false;
  const int id = horario.toInt(&ok);
  return ok && EhHorarioFolga(id) ? tdRepouso : tdNormal;
}

bool EhHorarioFolga(int idHorario) {
  const db::ResultSet r = core::getConnection().Query(
      QStringLiteral("select horarioFolga from horariotrabalho where id = :id"), {{"id", idHorario}});
  return r.rows.size() == 1 && r.rows.front()[0].toString().trimmed() == QLatin1String("1");
}

QString getDescricaoIrregularidades(const db::DataSet& queryEspelho, db::DataSet* justificativas,
                                    const QStringList* CodValidosIrreg, QChar separador) {
  QStringList linhas;
  if (queryEspelho.FindField(QStringLiteral("MOVIMENTACAO")) &&
      !texto(queryEspelho, "codMovimentacao").isEmpty())
    linhas << texto(queryEspelho, "SITUACAO") + QLatin1Char('(') + texto(queryEspelho, "MOVIMENTACAO") +
                  QLatin1Char(')');

  const QString feriado = texto(queryEspelho, "FERIADO");
  const QString idHorario = texto(queryEspelho, "prog_idHorario");
  if (feriado.isEmpty() && !idHorario.isEmpty()) {
    QString folga, nome;
    if (queryEspelho.FindField(QStringLiteral("horarioFolga")) &&
        queryEspelho.FindField(QStringLiteral("horario"))) {
      folga = texto(queryEspelho, "horarioFolga");
      nome = texto(queryEspelho, "horario");
    } else {
      const db::ResultSet r = core::getConnection().Query(
          QStringLiteral("select horarioFolga, horario from horariotrabalho where id = :id"),
          {{"id", idHorario.toInt()}});
      if (!r.rows.empty()) {
        folga = r.rows.front()[0].toString();
        nome = r.rows.front()[1].toString();
      }
    }
    const db::Field* alteracao = queryEspelho.FindField(QStringLiteral("prog_idHorario_alt"));
    if (folga.trimmed() == QLatin1String("1") && !(alteracao && alteracao->AsString() == QLatin1String("M")))
      linhas << nome;
  } else if (!feriado.isEmpty()) {
    linhas << feriado;
  }

  if (justificativas) {
    const rtl::Variant pessoa = queryEspelho.FieldByName(QStringLiteral("idPessoa")).Value();
    const rtl::TDateTime dia =
        rtl::DateOf(queryEspelho.FieldByName(QStringLiteral("dataPonto")).AsDateTime());
    if (justificativas->Locate(QStringLiteral("idPessoa;data"), {pessoa, rtl::Variant(dia)})) {
      for (; !justificativas->Eof(); justificativas->Next()) {
        if (justificativas->FieldByName(QStringLiteral("idPessoa")).Value() != pessoa ||
            rtl::DateOf(justificativas->FieldByName(QStringLiteral("data")).AsDateTime()) != dia)
          break;
        QString linha = texto(*justificativas, "nome");
        const db::Field& horas = justificativas->FieldByName(QStringLiteral("horas"));
        const db::Field* acao = justificativas->FindField(QStringLiteral("acaoJustificativa"));
        if (!horas.IsNull() && umMinutoOuMais(horas.AsDateTime()) && acao && !acao->AsString().isEmpty())
          linha += QLatin1Char('(') + getTextMais24Horas(horas.AsDateTime()) + QLatin1Char(')');
        linhas << linha;
      }
    }
  }

  const db::Field& mascara = queryEspelho.FieldByName(QStringLiteral("irregularidade"));
  if (!mascara.IsNull() && !mascara.AsString().isEmpty()) {
    const int valor = mascara.AsInteger();
    for (const Irregularidade& i : kIrregularidades)
      if (irregular(i.numero, valor, CodValidosIrreg)) linhas << QString::fromUtf8(i.texto);
  }
  return linhas.join(separador);
}

rtl::TDateTime getQtdHorasCoeficienteExtra(int idPessoa, TTipoDia tipoDia, rtl::TDateTime qtdHorasReais,
                                           rtl::TDateTime dataPonto) {
  if (!umMinutoOuMais(qtdHorasReais)) return {};
  const auto coeficientes = core::ganchos().obter<TCoeficientesPonto>();
  if (!coeficientes || !coeficientes->faixasExtras) return HHMM(qtdHorasReais, true);
  double total = 0;
  for (const auto& [horas, coeficiente] :
       coeficientes->faixasExtras(idPessoa, rtl::DateOf(dataPonto), tipoDia, qtdHorasReais))
    total += horas.dayNumber() * coeficiente;
  return HHMM(rtl::TDateTime(total), true);
}

rtl::TDateTime getQtdHorasCoeficienteBH(int idPessoa, rtl::TDateTime Data, rtl::TDateTime& qtdHorasReais) {
  if (!umMinutoOuMais(qtdHorasReais)) return {};
  const auto coeficientes = core::ganchos().obter<TCoeficientesPonto>();
  if (!coeficientes || !coeficientes->creditoBancoHoras) return qtdHorasReais;
  return coeficientes->creditoBancoHoras(idPessoa, rtl::DateOf(Data), qtdHorasReais);
}

void lancarJustificativaIndividual(db::DataSet& qryAusenciasPeriodo, int idPessoa, const QString&,
                                   const QString&, rtl::TDateTime dataLancamento, rtl::TDateTime ch_diaria,
                                   const rtl::Variant& idHorario, const rtl::Variant& idJustificativa) {
  db::DataSet& q = qryAusenciasPeriodo;
  q.Append();
  q.FieldByName(QStringLiteral("idPessoa")).SetValue(idPessoa);
  q.FieldByName(QStringLiteral("dataInicio")).SetValue(dataLancamento);
  q.FieldByName(QStringLiteral("dataFim")).SetValue(dataLancamento);
  q.FieldByName(QStringLiteral("dataCadastro")).SetValue(rtl::Date());
  if (!idHorario.isNull()) q.FieldByName(QStringLiteral("idHorario")).SetValue(idHorario);
  if (!idJustificativa.isNull()) q.FieldByName(QStringLiteral("idJustificativa")).SetValue(idJustificativa);
  q.Post();
  SetProcessoComCritica(dataLancamento, idPessoa);
  if (idJustificativa.isNull()) return;
  const core::IUsuarioLogado* usuario = core::contextoAtual().usuario;
  InsertPtJustificativas(idPessoa, int(idJustificativa.toInt64()), usuario ? usuario->id() : -1,
                         dataLancamento, rtl::Date(), ch_diaria);
}

void InsertPtJustificativas(int idPessoa, int idJustificativa, int idUsuario, rtl::TDateTime dataPonto,
                            rtl::TDateTime dataCadastro, rtl::TDateTime qtdHorasAbonoFalta) {
  db::Connection& c = core::getConnection();
  if (idUsuario < 0) {
    c.Execute(
        QStringLiteral("insert into pt_justificativas(idPessoa,idJustificativa,dataEspelhoPonto,dataCadastro,"
                       "qtdHorasAbonoFalta) values (:P0, :P1, :P2, :P3, :P4)"),
        {{"P0", idPessoa},
         {"P1", idJustificativa},
         {"P2", dataPonto},
         {"P3", dataCadastro},
         {"P4", qtdHorasAbonoFalta}});
    return;
  }
  c.Execute(
      QStringLiteral("insert into pt_justificativas(idPessoa,idUsuario,idJustificativa,dataEspelhoPonto,"
                     "dataCadastro,qtdHorasAbonoFalta) values (:P0, :P1, :P2, :P3, :P4, :P5)"),
      {{"P0", idPessoa},
       {"P1", idUsuario},
       {"P2", idJustificativa},
       {"P3", dataPonto},
       {"P4", dataCadastro},
       {"P5", qtdHorasAbonoFalta}});
}

}  // namespace kelpo::ui::ponto
