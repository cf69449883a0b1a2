#include "ui/ponto/uFuncoesPontoHorarios.h"

#include "core/base/Contexto.h"
#include "core/db/uConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateFormat.h"
#include "ui/ponto/uFuncoesPontoPeriodos.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace kelpo::ui::ponto {
namespace {

const QString kAtencao = QStringLiteral("Atenção");

QString data(rtl::TDateTime d) {
  return rtl::FormatDateTime(u"dd/mm/yyyy", d);
}

// The closed or blocked periods of one person in the range, and the days
// refused because of them, by period.
class TDiasRecusados {
 public:
  TDiasRecusados(int idPessoa, rtl::TDateTime inicio, rtl::TDateTime fim) {
    auto q = getColaboradoresBloqueados(inicio, fim, idPessoa);
    for (q->First(); !q->Eof(); q->Next()) {
      Bloqueio b;
      b.idPeriodo = q->FieldByName(QStringLiteral("idperiodo")).IsNull()
                        ? 0
                        : q->FieldByName(QStringLiteral("idperiodo")).AsInteger();
      b.inicio = rtl::DateOf(q->FieldByName(QStringLiteral("datainicio")).AsDateTime());
      b.fim = rtl::DateOf(q->FieldByName(QStringLiteral("datafim")).AsDateTime());
      if (q->FieldByName(QStringLiteral("fechado")).AsString() == QLatin1String("1"))
        b.status = QStringLiteral("o período encontra-se fechado");
      else if (q->FieldByName(QStringLiteral("bloqueado")).AsString() == QLatin1String("1"))
        b.status = QStringLiteral("o período encontra-se bloqueado");
      else
        b.status = QStringLiteral("o processamento do ponto do colaborador encontra-se bloqueado");
      bloqueios_.push_back(b);
    }
  }

  // True when the day lies in a closed or blocked period; the day is kept
  // for the report.
  bool recusado(rtl::TDateTime dia) {
    const rtl::TDateTime d = rtl::DateOf(dia);
    for (const Bloqueio& b : bloqueios_) {
      if (d < b.inicio || d > b.fim) continue;
      auto& recusa = recusas_[b.idPeriodo];
      recusa.dias.push_back(d);
      if (recusa.status.isEmpty()) recusa.status = b.status;
      return true;
    }
    return false;
  }

  void relatar(const QString& matricula, const QString& nome, core::TListaOcorrencias& erros) const {
    if (recusas_.empty()) return;
    QStringList linhas{QStringLiteral("Não foi possível trocar o horário para os seguintes intervalos: ")};
    for (const auto& [periodo, recusa] : recusas_) {
      const auto [menor, maior] = std::minmax_element(recusa.dias.begin(), recusa.dias.end());
      if (recusa.dias.size() > 1)
        linhas << QStringLiteral("De %1 à %2 %3").arg(data(*menor), data(*maior), recusa.status);
      else
        linhas << QStringLiteral("Dia %1 %2").arg(data(*menor), recusa.status);
    }
    erros.append({QStringLiteral("%1 - %2").arg(matricula, nome), linhas});
  }

 private:
  struct Bloqueio {
    int idPeriodo = 0;
    rtl::TDateTime inicio, fim;
    QString status;
  };
  struct Recusa {
    std::vector<rtl::TDateTime> dias;
    QString status;
  };
  std::vector<Bloqueio> bloqueios_;
  std::map<int, Recusa> recusas_;
};

struct Marcas {
  rtl::Variant idHorario, entrada, intervEntrada, intervSaida, saida;
  bool folga = false;
};

db::ResultSet diasDoEspelho(int idPessoa, rtl::TDateTime inicio, rtl::TDateTime fim) {
  return core::getConnection().Query(
      QStringLiteral(
          "select e.dataponto, e.prog_idHorario, e.prog_idhorario_alt, e.prog_horarioEntrada,"
          " e.prog_intervEntrada, e.prog_intervSaida, e.prog_horarioSaida,"
          " (select h.horarioFolga from horariotrabalho h where e.prog_idHorario = h.id) as horarioFolga"
          " from pt_espelhoPonto e where e.idpessoa = :p and e.dataponto between :ini and :fim"
          " order by e.dataponto"),
      {{"p", idPessoa}, {"ini", rtl::DateOf(inicio)}, {"fim", rtl::DateOf(fim)}});
}

Marcas marcasDe(const db::Row& l) {
  return {l[1], l[3], l[4], l[5], l[6], l[7].toString().trimmed() == QLatin1String("1")};
}

void gravar(int idPessoa, const rtl::Variant& dia, const Marcas& m) {
  const bool limpar = m.folga;
  core::getConnection().Execute(
      QStringLiteral("update pt_espelhoPonto set prog_idHorario = :h, prog_horarioEntrada = :e,"
                     " prog_intervEntrada = :ie, prog_intervSaida = :is, prog_horarioSaida = :s,"
                     " prog_idhorario_alt = 'U' where idpessoa = :p and dataponto = :d"),
      {{"h", m.idHorario},
       {"e", limpar ? rtl::Variant() : m.entrada},
       {"ie", limpar ? rtl::Variant() : m.intervEntrada},
       {"is", limpar ? rtl::Variant() : m.intervSaida},
       {"s", limpar ? rtl::Variant() : m.saida},
       {"p", idPessoa},
       {"d", dia}});
  SetProcessoComCritica(dia.toDateTime(), idPessoa);
}

void mostrar(const core::TListaOcorrencias& erros) {
  if (!erros.isEmpty()) core::mostrarOcorrencias(&erros, nullptr, nullptr);
}

}  // namespace

void mudarHorarioIndividual(int idPessoa, const QString& matricula, const QString& nome,
                            rtl::TDateTime dataInicial, rtl::TDateTime dataFinal,
                            const QString& idHorarioNovo, const QString& idHorarioAtual, const QString&) {
  db::Connection& c = core::getConnection();
  const db::ResultSet horario = c.Query(
      QStringLiteral("select horarioFolga, entrada, interv_entrada, interv_saida, saida from horariotrabalho"
                     " where id = :id"),
      {{"id", idHorarioNovo.trimmed().toInt()}});
  if (horario.rows.empty()) return;
  const db::Row& h = horario.rows.front();
  const bool folga = h[0].toString().trimmed() == QLatin1String("1");
  const db::ResultSet dias = diasDoEspelho(idPessoa, dataInicial, dataFinal);
  TDiasRecusados recusas(idPessoa, dataInicial, dataFinal);
  core::TListaOcorrencias erros;
  try {
    db::Savepoint sp(c);
    for (const db::Row& l : dias.rows) {
      if (recusas.recusado(l[0].toDateTime())) continue;
      if (!idHorarioAtual.isEmpty() && l[1].toString() != idHorarioAtual) continue;
      Marcas m;
      m.idHorario = idHorarioNovo.trimmed().toInt();
      m.folga = folga;
      if (!folga) {
        rtl::TDateTime base = l[3].isNull() ? rtl::DateOf(l[0].toDateTime()) : rtl::DateOf(l[3].toDateTime());
        const rtl::TDateTime entrada = rtl::TimeOf(h[1].toDateTime());
        m.entrada = base + entrada.dayNumber();
        bool mudou = false;
        rtl::Variant* marcas[] = {&m.intervEntrada, &m.intervSaida, &m.saida};
        for (int i = 0; i < 3; ++i) {
          const rtl::Variant& valor = h[size_t(2 + i)];
          if (valor.isNull()) continue;
          const rtl::TDateTime hora = rtl::TimeOf(valor.toDateTime());
          // Marks after midnight land on the next day, and the later ones stay there.
          if (hora < entrada && !mudou) {
            base += 1;
            mudou = true;
          }
          *marcas[i] = base + hora.dayNumber();
        }
      }
      gravar(idPessoa, l[0], m);
    }
    recusas.relatar(matricula, nome, erros);
    sp.release();
  } catch (const std::exception& e) {
    core::mostrarMensagem(QString::fromUtf8(e.what()), QStringLiteral("Erro"));
  }
  mostrar(erros);
}

void trocarHorarioIndividual(int idPessoaOrigem, const QString& matriculaOrigem, const QString& nomeOrigem,
                             int idPessoaDestino, const QString& matriculaDestino, const QString& nomeDestino,
                             rtl::TDateTime dataInicial, rtl::TDateTime dataFinal, bool copia) {
  const db::ResultSet destino = diasDoEspelho(idPessoaDestino, dataInicial, dataFinal);
  if (destino.rows.empty()) {
    core::mostrarMensagem(QStringLiteral("1º colaborador sem espelho de ponto neste período"), kAtencao);
    return;
  }
  const db::ResultSet origem = diasDoEspelho(idPessoaOrigem, dataInicial, dataFinal);
  if (origem.rows.empty()) {
    core::mostrarMensagem(QStringLiteral("2º colaborador sem espelho de ponto neste período"), kAtencao);
    return;
  }
  std::map<double, const db::Row*> diasDestino;
  for (const db::Row& l : destino.rows) diasDestino[rtl::DateOf(l[0].toDateTime()).dayNumber()] = &l;

  TDiasRecusados recusasDestino(idPessoaDestino, dataInicial, dataFinal);
  // A swap writes the source's days too: its closed or blocked periods
  // refuse them as the destination's do.
  std::optional<TDiasRecusados> recusasOrigem;
  if (!copia) recusasOrigem.emplace(idPessoaOrigem, dataInicial, dataFinal);
  core::TListaOcorrencias erros;
  db::Connection& c = core::getConnection();
  try {
    db::Savepoint sp(c);
    for (const db::Row& l : origem.rows) {
      const auto it = diasDestino.find(rtl::DateOf(l[0].toDateTime()).dayNumber());
      if (it == diasDestino.end()) continue;
      const bool recusadoDestino = recusasDestino.recusado(l[0].toDateTime());
      const bool recusadoOrigem = recusasOrigem && recusasOrigem->recusado(l[0].toDateTime());
      if (recusadoDestino || recusadoOrigem) continue;
      const Marcas daOrigem = marcasDe(l);
      const Marcas doDestino = marcasDe(*it->second);
      gravar(idPessoaDestino, (*it->second)[0], daOrigem);
      if (!copia) gravar(idPessoaOrigem, l[0], doDestino);
    }
    recusasDestino.relatar(matriculaDestino, nomeDestino, erros);
    if (recusasOrigem) recusasOrigem->relatar(matriculaOrigem, nomeOrigem, erros);
    sp.release();
  } catch (const std::exception& e) {
    core::mostrarMensagem(QString::fromUtf8(e.what()), QStringLiteral("Erro"));
  }
  mostrar(erros);
}

void copiarHorarioIndividual(int idPessoaOrigem, const QString& matriculaOrigem, const QString& nomeOrigem,
                             int idPessoaDestino, const QString& matriculaDestino, const QString& nomeDestino,
                             rtl::TDateTime dataInicial, rtl::TDateTime dataFinal) {
  trocarHorarioIndividual(idPessoaOrigem, matriculaOrigem, nomeOrigem, idPessoaDestino, matriculaDestino,
                          nomeDestino, dataInicial, dataFinal, true);
}

}  // namespace kelpo::ui::ponto
