#include "ui/ponto/uFuncoesPontoEscalas.h"

#include "core/base/Contexto.h"
#include "core/db/uConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateFormat.h"
#include "ui/ponto/uFuncoesPontoPeriodos.h"

#include <algorithm>
#include <map>
#include <set>

namespace kelpo::ui::ponto {
namespace {

db::Connection& conexao() {
  return core::getConnection();
}

QString data(rtl::TDateTime d) {
  return rtl::FormatDateTime(u"dd/mm/yyyy", d);
}

QString linhaPeriodo(const db::DataSet& q) {
  return QStringLiteral("Período: %1 - %2. ")
      .arg(data(q.FieldByName(QStringLiteral("datainicio")).AsDateTime()),
           data(q.FieldByName(QStringLiteral("datafim")).AsDateTime()));
}

bool periodoTravado(const db::DataSet& q) {
  return q.FieldByName(QStringLiteral("bloqueado")).AsString() == QLatin1String("1") ||
         q.FieldByName(QStringLiteral("fechado")).AsString() == QLatin1String("1");
}

QString status(const db::DataSet& q) {
  return QStringLiteral("Status: ") +
         (q.FieldByName(QStringLiteral("fechado")).AsString() == QLatin1String("1")
              ? QStringLiteral("Fechado")
              : QStringLiteral("Bloqueado"));
}

// The filters of the substitution screen over pessoas `p`, values bound.
void filtrosColetivos(const TFiltrosSubstituicao* form, QString& sql, db::Params& params) {
  if (!form) return;
  if (!form->txtCodigoDepartamento.trimmed().isEmpty()) {
    sql += QStringLiteral(" and p.codDepartamento = :depto");
    params.set(QStringLiteral("depto"), form->txtCodigoDepartamento.trimmed());
  }
  if (!form->txtCodigoCargo.trimmed().isEmpty()) {
    sql += QStringLiteral(" and p.codCargo = :cargo");
    params.set(QStringLiteral("cargo"), form->txtCodigoCargo.trimmed());
  }
  if (!form->txtCodigoFuncao.trimmed().isEmpty()) {
    sql += QStringLiteral(" and p.codFuncao = :funcao");
    params.set(QStringLiteral("funcao"), form->txtCodigoFuncao.trimmed());
  }
  if (!form->txtCodigoTurma.trimmed().isEmpty()) {
    sql += QStringLiteral(
        " and p.id in ( select idPessoa from pt_turmas_pessoas where idTurma = :turma"
        " union select idPessoaSubst from pt_turmas_pessoas where idTurma = :turma )");
    params.set(QStringLiteral("turma"), form->txtCodigoTurma.trimmed().toInt());
  }
}

struct LinhaDestino {
  int id;
  QString codEscala;
  rtl::TDateTime dataInicio;
};

// A person's rows in [inicio, fim] and at their latest start on or before
// inicio, newest first.
std::vector<LinhaDestino> linhasEscala(int idPessoa, rtl::TDateTime inicio, rtl::TDateTime fim) {
  const db::ResultSet r = conexao().Query(
      QStringLiteral("select id, codEscala, dataInicio from pt_pessoas_escalas where idPessoa = :p and"
                     " ( dataInicio between :ini and :fim or dataInicio = ( select max(dataInicio) from"
                     " pt_pessoas_escalas where idPessoa = :p and dataInicio <= :ini ) )"
                     " order by dataInicio desc, id desc"),
      {{"p", idPessoa}, {"ini", inicio}, {"fim", fim}});
  std::vector<LinhaDestino> linhas;
  for (const db::Row& l : r.rows)
    linhas.push_back({int(l[0].toInt64()), l[1].toString(), rtl::DateOf(l[2].toDateTime())});
  return linhas;
}

void inserirEscala(int idPessoa, const QString& codEscala, rtl::TDateTime dataInicio) {
  conexao().Execute(
      QStringLiteral("insert into pt_pessoas_escalas (idPessoa, codEscala, dataInicio) values (:p, :e, :d)"),
      {{"p", idPessoa}, {"e", codEscala}, {"d", dataInicio}});
}

void apagarEscala(int id) {
  conexao().Execute(QStringLiteral("delete from pt_pessoas_escalas where id = :id"), {{"id", id}});
}

}  // namespace

bool SetEscalaColaborador(int pIdPessoa, rtl::TDateTime pDataAdmissao, rtl::TDateTime pDataRescisao,
                          rtl::TDateTime pDataIni, rtl::TDateTime pDataFim, const QString& pCodEscala) {
  const rtl::TDateTime ini = rtl::DateOf(pDataIni), fim = rtl::DateOf(pDataFim);
  const rtl::TDateTime admissao = rtl::DateOf(pDataAdmissao);
  if (admissao > fim) return false;
  const rtl::TDateTime inicio = admissao >= ini ? admissao : ini;
  db::Connection& c = conexao();

  const db::ResultSet anterior = c.Query(
      QStringLiteral("select codEscala from pt_pessoas_escalas where idPessoa = :p and dataInicio <= :fim"
                     " and codEscala <> :e order by dataInicio desc, id desc limit 1"),
      {{"p", pIdPessoa}, {"fim", fim}, {"e", pCodEscala}});
  const QString escalaAnterior = anterior.rows.empty() ? QString() : anterior.rows.front()[0].toString();

  const db::ResultSet periodo =
      c.Query(QStringLiteral("select id, codEscala, dataInicio from pt_pessoas_escalas where idPessoa = :p"
                             " and dataInicio between :ini and :fim order by dataInicio, id desc"),
              {{"p", pIdPessoa}, {"ini", ini}, {"fim", fim}});
  bool ficou = false;
  for (const db::Row& l : periodo.rows) {
    if (!ficou && rtl::DateOf(l[2].toDateTime()) == ini) {
      ficou = true;
      if (l[1].toString() != pCodEscala)
        c.Execute(
            QStringLiteral("update pt_pessoas_escalas set codEscala = :e, dataInicio = :d where id = :id"),
            {{"e", pCodEscala}, {"d", inicio}, {"id", l[0]}});
      continue;
    }
    apagarEscala(int(l[0].toInt64()));
  }
  if (!ficou) inserirEscala(pIdPessoa, pCodEscala, inicio);

  const rtl::TDateTime diaSeguinte = fim + 1;
  const bool empregado = rtl::IsNoDate(pDataRescisao) || rtl::DateOf(pDataRescisao) >= diaSeguinte;
  if (escalaAnterior.trimmed().isEmpty() || !empregado) return true;
  const db::ResultSet seguinte = c.Query(
      QStringLiteral(
          "select id from pt_pessoas_escalas where idPessoa = :p and dataInicio = :d order by id desc"),
      {{"p", pIdPessoa}, {"d", diaSeguinte}});
  // A change already planned for the next day is kept as it is.
  for (size_t i = 1; i < seguinte.rows.size(); ++i) apagarEscala(int(seguinte.rows[i][0].toInt64()));
  if (seguinte.rows.empty() && escalaAnterior != pCodEscala.trimmed())
    inserirEscala(pIdPessoa, escalaAnterior, diaSeguinte);
  return true;
}

bool SetEscalaColaborador(const db::DataSet& pQrPessoa, int pIdPessoa, rtl::TDateTime pDataIni,
                          rtl::TDateTime pDataFim, const QString& pCodEscala) {
  const db::Field& rescisao = pQrPessoa.FieldByName(QStringLiteral("dataRescisao"));
  return SetEscalaColaborador(pIdPessoa, pQrPessoa.FieldByName(QStringLiteral("dataAdmissao")).AsDateTime(),
                              rescisao.IsNull() ? rtl::TDateTime() : rtl::DateOf(rescisao.AsDateTime()),
                              pDataIni, pDataFim, pCodEscala);
}

bool MudarEscalaColaborador(TTipoSubstituicao pTipoSubstituicao, int pIdIndividual, rtl::TDateTime dataIni,
                            rtl::TDateTime dataFim, const QString& codEscala, TFiltrosSubstituicao* form) {
  const rtl::TDateTime ini = rtl::DateOf(dataIni), fim = rtl::DateOf(dataFim);
  const bool individual = pTipoSubstituicao == tsIndividual && pIdIndividual >= 1;
  auto bloqueados = getColaboradoresBloqueados(ini, fim, pIdIndividual);

  QString sqlPagamentos = QStringLiteral(
      "select bh.idPessoa, max(bh.dataPagamento) from pt_bh_movimentacoes bh left join pessoas p on p.id = "
      "bh.idPessoa where abs(coalesce(bh.qtdHorasPagas, 0)) > 0 and bh.dataPagamento is not null"
      " and bh.dataBanco between :ini and :fim");
  db::Params paramsPagamentos{{"ini", ini}, {"fim", fim}};
  if (individual) {
    sqlPagamentos += QStringLiteral(" and bh.idPessoa = :id");
    paramsPagamentos.set(QStringLiteral("id"), pIdIndividual);
  } else {
    filtrosColetivos(form, sqlPagamentos, paramsPagamentos);
  }
  std::map<int, rtl::TDateTime> pagamentos;
  for (const db::Row& l :
       conexao()
           .Query(sqlPagamentos + QStringLiteral(" group by bh.idPessoa order by bh.idPessoa"),
                  paramsPagamentos)
           .rows)
    pagamentos[int(l[0].toInt64())] = rtl::DateOf(l[1].toDateTime());

  QString sqlPessoas = QStringLiteral(
      "select distinct p.id, p.codigo, p.nome, p.dataAdmissao, p.dataRescisao from pt_pessoas_escalas e"
      " join pessoas p on p.id = e.idPessoa where p.dataAdmissao <= :fim"
      " and ( p.dataRescisao is null or p.dataRescisao >= :ini )");
  db::Params paramsPessoas{{"ini", ini}, {"fim", fim}};
  if (individual) {
    sqlPessoas += QStringLiteral(" and p.id = :id");
    paramsPessoas.set(QStringLiteral("id"), pIdIndividual);
  } else if (pTipoSubstituicao == tsColetiva) {
    filtrosColetivos(form, sqlPessoas, paramsPessoas);
  }
  db::Query pessoas(conexao());
  pessoas.SetSQL(sqlPessoas + QStringLiteral(" order by p.id"));
  pessoas.Parameters() = paramsPessoas;
  pessoas.Open();

  if (form) form->consultaVazia = pessoas.IsEmpty();
  if (pessoas.IsEmpty()) {
    core::mostrarMensagem(
        pTipoSubstituicao == tsIndividual
            ? QStringLiteral("O colaborador selecionado não possui escala para substituição!")
            : QStringLiteral("Nenhum colaborador encontrado com os filtros selecionados!"),
        QStringLiteral("Atenção"));
    return false;
  }

  core::TListaOcorrencias erros, avisos;
  std::vector<int> periodos;  // closed or blocked, in the order found
  std::set<int> pessoasBloqueadas;
  std::vector<std::pair<int, QStringList>> linhasBloqueadas;
  bool resultado = false;
  for (pessoas.First(); !pessoas.Eof(); pessoas.Next()) {
    const int id = pessoas.FieldByName(QStringLiteral("id")).AsInteger();
    const QString titulo = pessoas.FieldByName(QStringLiteral("codigo")).AsString().trimmed() +
                           QStringLiteral(" - ") +
                           pessoas.FieldByName(QStringLiteral("nome")).AsString().trimmed();
    rtl::TDateTime inicio = ini;
    if (const auto pg = pagamentos.find(id); pg != pagamentos.end()) {
      if (pg->second >= fim) {
        erros.append(
            {titulo,
             {QStringLiteral("A escala não pôde ser modificada."),
              QStringLiteral("Existem pagamentos no banco de horas efetuados no dia %1 que estão em choque "
                             "com a data fim informada para a nova escala")
                  .arg(data(pg->second))}});
        continue;
      }
      inicio = std::max(ini, pg->second + 1);
      if (inicio != ini)
        avisos.append(
            {titulo,
             {QStringLiteral("A escala foi modificada parcialmente."),
              QStringLiteral("Por conta de pagamentos no banco de horas efetuados dentro do período, no dia "
                             "%1, a data inicial informada foi modificada para o dia %2")
                  .arg(data(pg->second), data(inicio))}});
    }
    if (pessoasBloqueadas.count(id)) continue;
    bool achou = false;
    for (bloqueados->First(); !bloqueados->Eof(); bloqueados->Next()) {
      if (bloqueados->FieldByName(QStringLiteral("id")).AsInteger() != id) continue;
      achou = true;
      if (!periodoTravado(*bloqueados)) {
        if (pessoasBloqueadas.insert(id).second)
          linhasBloqueadas.push_back(
              {id,
               {QStringLiteral("%1 - %2").arg(bloqueados->FieldByName(QStringLiteral("codigo")).AsString(),
                                              bloqueados->FieldByName(QStringLiteral("nome")).AsString()),
                QStringLiteral("Grupo de batimento: ") +
                    bloqueados->FieldByName(QStringLiteral("nomeGrupo")).AsString(),
                linhaPeriodo(*bloqueados)}});
        continue;
      }
      const int periodo = bloqueados->FieldByName(QStringLiteral("idperiodo")).IsNull()
                              ? 0
                              : bloqueados->FieldByName(QStringLiteral("idperiodo")).AsInteger();
      if (periodo >= 1 && std::find(periodos.begin(), periodos.end(), periodo) == periodos.end())
        periodos.push_back(periodo);
    }
    if (achou) continue;
    resultado = SetEscalaColaborador(pessoas, id, inicio, fim, codEscala);
  }

  if (!periodos.empty()) {
    QStringList linhas;
    for (int periodo : periodos)
      for (bloqueados->First(); !bloqueados->Eof(); bloqueados->Next())
        if (!bloqueados->FieldByName(QStringLiteral("idperiodo")).IsNull() &&
            bloqueados->FieldByName(QStringLiteral("idperiodo")).AsInteger() == periodo) {
          linhas << QStringLiteral("Grupo de batimento: ") +
                        bloqueados->FieldByName(QStringLiteral("nomeGrupo")).AsString()
                 << status(*bloqueados) << linhaPeriodo(*bloqueados);
          break;
        }
    erros.append(
        {periodos.size() == 1
             ? QStringLiteral(
                   "O período abaixo encontra-se fechado ou bloqueado, não foi possível substituir "
                   "a escala dos colaboradores que pertencem a este período:")
             : QStringLiteral("O períodos abaixo encontram-se fechados ou bloqueados, não foi possível "
                              "substituir a escala dos colaboradores que pertencem a estes períodos:"),
         linhas});
  }
  if (!linhasBloqueadas.empty()) {
    QStringList linhas;
    for (const auto& [id, l] : linhasBloqueadas) linhas << l;
    erros.append(
        {linhasBloqueadas.size() == 1
             ? QStringLiteral("Não foi possível substituir a escala do colaborador abaixo, porque o mesmo "
                              "encontra-se bloqueado:")
             : QStringLiteral("Não foi possível substituir a escala dos colaboradores abaixo, porque os "
                              "mesmos encontram-se bloqueados:"),
         linhas});
  }
  if (!erros.isEmpty() || !avisos.isEmpty()) core::mostrarOcorrencias(&erros, &avisos, nullptr);
  return resultado;
}

bool CopiarEscalaIndividual(int idPessoaOrigem, int idPessoaDestino, rtl::TDateTime dataInicial,
                            rtl::TDateTime dataFinal, bool troca,
                            const std::vector<TLinhaEscala>* tmpOrigem) {
  const rtl::TDateTime ini = rtl::DateOf(dataInicial), fim = rtl::DateOf(dataFinal);
  auto bloqueados = getColaboradoresBloqueados(ini, fim, idPessoaDestino);
  if (!bloqueados->IsEmpty()) {
    QStringList linhas;
    for (bloqueados->First(); !bloqueados->Eof(); bloqueados->Next()) {
      const QString grupo = QStringLiteral("Grupo de batimento: ") +
                            bloqueados->FieldByName(QStringLiteral("nomeGrupo")).AsString();
      if (!periodoTravado(*bloqueados))
        linhas << QStringLiteral("Colaborador bloqueado") << grupo << linhaPeriodo(*bloqueados);
      else
        linhas << QStringLiteral("Período bloqueado ou fechado") << grupo << status(*bloqueados)
               << linhaPeriodo(*bloqueados);
    }
    const core::TListaOcorrencias erros{
        {QStringLiteral("Não é possível substituir a escala do colaborador: "), linhas}};
    core::mostrarOcorrencias(&erros, nullptr, nullptr);
    return false;
  }
  db::Connection& c = conexao();
  try {
    // A failure after some rows were written undoes them all.
    db::Savepoint sp(c);
    std::vector<TLinhaEscala> origem;
    if (tmpOrigem) {
      origem = *tmpOrigem;
    } else {
      rtl::TDateTime ultimaData(-1);
      for (const LinhaDestino& l : linhasEscala(idPessoaOrigem, ini, fim)) {
        if (l.dataInicio == ultimaData) {
          apagarEscala(l.id);  // of one date only the newest row counts
          continue;
        }
        ultimaData = l.dataInicio;
        origem.push_back({l.codEscala, l.dataInicio});
      }
    }
    const std::vector<LinhaDestino> destino = linhasEscala(idPessoaDestino, ini, fim + 1);
    const db::ResultSet antes = c.Query(
        QStringLiteral("select codEscala from pt_pessoas_escalas where idPessoa = :p and dataInicio < :ini"
                       " order by dataInicio desc, id desc limit 1"),
        {{"p", idPessoaDestino}, {"ini", ini}});
    const QString escalaAnterior = antes.rows.empty() ? QString() : antes.rows.front()[0].toString();
    const QString retomar =
        !destino.empty() && destino.front().dataInicio <= fim ? destino.front().codEscala : QString();

    std::vector<TLinhaEscala> copiaDestino;
    if (troca)
      for (const LinhaDestino& l : destino)
        if (l.dataInicio <= fim) copiaDestino.push_back({l.codEscala, l.dataInicio});

    c.Execute(QStringLiteral(
                  "delete from pt_pessoas_escalas where idPessoa = :p and dataInicio between :ini and :fim"),
              {{"p", idPessoaDestino}, {"ini", ini}, {"fim", fim}});
    std::sort(origem.begin(), origem.end(),
              [](const TLinhaEscala& a, const TLinhaEscala& b) { return a.dataInicio < b.dataInicio; });
    QString ultima = escalaAnterior;
    for (const TLinhaEscala& l : origem) {
      if (l.codEscala == ultima) continue;
      inserirEscala(idPessoaDestino, l.codEscala, std::max(l.dataInicio, ini));
      ultima = l.codEscala;
    }
    if (!retomar.isEmpty()) inserirEscala(idPessoaDestino, retomar, fim + 1);
    sp.release();
    if (troca) CopiarEscalaIndividual(idPessoaDestino, idPessoaOrigem, ini, fim, false, &copiaDestino);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TrocarEscalaIndividual(int idPessoaOrigem, int idPessoaDestino, rtl::TDateTime dataInicial,
                            rtl::TDateTime dataFinal) {
  return CopiarEscalaIndividual(idPessoaOrigem, idPessoaDestino, dataInicial, dataFinal, true);
}

}  // namespace kelpo::ui::ponto
