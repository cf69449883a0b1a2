// The payroll-event half of the department controls and the findings of a
// calculation.
#include "core/base/Contexto.h"
#include "core/db/uCompetencia.h"
#include "core/db/uConnection.h"
#include "core/util/Item.h"
#include "core/util/funcoes.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "ui/departamento/uControlesDepartamento.h"

#include <memory>

namespace kelpo::ui::departamento {
namespace {

db::Connection& conexao() {
  return core::getConnection();
}

struct EventoConfigurado {
  rtl::Currency valorMaximo, valorMaximoAutorizado;
};

// The pair's configured events with their maxima; the authorised maximum is
// the greater of the configured one and a value granted for the competence.
std::map<QString, EventoConfigurado> eventosAutorizados(int idPar, int idCompetencia, const QString& codCargo,
                                                        const QString& codDepartamento) {
  const db::ResultSet r = conexao().Query(
      QStringLiteral(
          "select e.codEvento, max(case when ec.valorCalculado is null or e.valorMaximo is null then "
          "e.valorMaximo"
          " else greatest(ec.valorCalculado, e.valorMaximo) end) valorMaximoAutorizado, max(e.valorMaximo)"
          " from eventos_cargos_departamentos e left join cs_autorizacao_criticas ec on (ec.codEvento = "
          "e.codEvento)"
          " and (ec.idCompetencia = :P0) and (ec.codCargo = :P1) and (ec.codDepartamento = :P2)"
          " and (ec.autorizado = '1') where idCargosDepartamentos = :P3 group by e.codEvento"),
      {{"P0", idCompetencia}, {"P1", codCargo}, {"P2", codDepartamento}, {"P3", idPar}});
  std::map<QString, EventoConfigurado> eventos;
  for (const db::Row& l : r.rows) eventos[l[0].toString()] = {l[2].toCurrency(), l[1].toCurrency()};
  return eventos;
}

void adicionarTexto(rtl::TStringList& lista, const QString& texto, const QStringList& detalhes) {
  lista.AddObject(texto, detalhes);
}

}  // namespace

TResultadoControleDepartamento TControlesDepartamento::validarEventoAutorizado(const QString& codEvento) {
  fRetorno = {};
  TResultadoControleDepartamento ignorado;
  if (!validarInformacaoCargoDepartamento(ignorado) || !fPar->controlarEventos) return fRetorno;
  const auto configurados = eventosAutorizados(fPar->id, 0, {}, {});
  // A pair without configured events allows everything.
  if (configurados.empty() || !fEventosVantagens.count(codEvento) || configurados.count(codEvento))
    return fRetorno;
  if (fIdGrupoPagamento > 0) {
    const db::ResultSet r = conexao().Query(
        QStringLiteral(
            "select distinct evento from ( select evento from fp_grupos_pagamento_eventos where "
            "idGrupoPagamento = :P0 union select evento from fp_evento_dsr where idGrupoPagamento = :P0"
            " union select eventoFeriado from fp_evento_dsr where idGrupoPagamento = :P0 ) x"
            " where evento = :evento"),
        {{"P0", fIdGrupoPagamento}, {"evento", codEvento}});
    if (!r.rows.empty()) return fRetorno;
  }
  fRetorno.incluir(rdEventoNaoAutorizado);
  return fRetorno;
}

TResultadoControleDepartamento TControlesDepartamento::validarValorEventoAutorizado(
    const QString& codEvento, rtl::Currency& valor, bool ignorarValorAutorizado) {
  fRetorno = {};
  TResultadoControleDepartamento ignorado;
  if (!validarInformacaoCargoDepartamento(ignorado) || !fPar->controlarEventos) return fRetorno;
  const auto configurados =
      eventosAutorizados(fPar->id, fIdCompetencia, fPar->codCargo, fPar->codDepartamento);
  const auto it = configurados.find(codEvento);
  if (it == configurados.end() || !fEventosVantagens.count(codEvento)) return fRetorno;
  const rtl::Currency limite =
      ignorarValorAutorizado ? it->second.valorMaximo : it->second.valorMaximoAutorizado;
  if (limite > rtl::Currency() && limite < valor) {
    valor = limite;
    fRetorno.incluir(rdEventoLimiteExcedido);
  }
  return fRetorno;
}

TResultadoControleDepartamento TControlesDepartamento::validarEvento(const QString& codEvento,
                                                                     rtl::Currency& valor) {
  const TResultadoControleDepartamento autorizado = validarEventoAutorizado(codEvento);
  const TResultadoControleDepartamento limite = validarValorEventoAutorizado(codEvento, valor, false);
  return fRetorno = autorizado + limite;
}

void putListaEventosCalculados(TListaEventosCargoDepartamento& listaCargoDepto,
                               TListaEventosCargoDepartamento& listaGrupoPagamento, int idCompetencia) {
  const db::ResultSet r = conexao().Query(
      QStringLiteral(
          "select p.codDepartamento, p.codCargo, pr.IdGrupoPagamento, c.evento, e.nome nomeEvento, "
          "ecd.valorMaximo,"
          " sum(c.valor) valorEvento, d.nome nomeDepartamento, cc.nome nomeCargo from fp_calculado c"
          " left join fp_processos pr on pr.id = c.idProcesso left join pessoas p on p.id = c.idPessoa"
          " left join fp_eventos e on e.codigo = c.evento"
          " left join cargos_departamentos cd on (cd.codDepartamento = p.codDepartamento) and (cd.codCargo = "
          "p.codCargo)"
          " left join eventos_cargos_departamentos ecd on (ecd.idCargosDepartamentos = cd.id) and "
          "(ecd.codEvento = "
          "c.evento)"
          " left join departamentos d on d.codigo = p.codDepartamento left join cargos cc on cc.codigo = "
          "p.codCargo"
          " where pr.idCompetencia = :idCompetencia and (not c.origem in ('res', 'fer', 'rpa')) and e.tipo = "
          "'V'"
          " and cd.controlarEventos = 1"
          " group by p.codDepartamento, d.nome, p.codCargo, cc.nome, pr.IdGrupoPagamento, c.evento, e.nome,"
          " ecd.valorMaximo"),
      {{"idCompetencia", idCompetencia}});
  for (const db::Row& l : r.rows) {
    TEventoCargoDepartamento e;
    e.codDepartamento = l[0].toString();
    e.codCargo = l[1].toString();
    e.idGrupoPagamento = l[2].isNull() ? 0 : int(l[2].toInt64());
    e.codEvento = l[3].toString();
    e.nomeEvento = l[4].toString();
    e.valorLimite = l[5].toCurrency();
    e.valorEvento = l[6].toCurrency();
    e.nomeDepartamento = l[7].toString();
    e.nomeCargo = l[8].toString();
    const QString chaveGrupo =
        QStringList{e.codDepartamento, e.codCargo, QString::number(e.idGrupoPagamento), e.codEvento}.join(
            ';');
    auto [g, novoGrupo] = listaGrupoPagamento.try_emplace(chaveGrupo, e);
    if (!novoGrupo) g->second.valorEvento += e.valorEvento;
    const QString chavePar = QStringList{e.codDepartamento, e.codCargo, e.codEvento}.join(';');
    TEventoCargoDepartamento semGrupo = e;
    semGrupo.idGrupoPagamento = 0;
    auto [p, novoPar] = listaCargoDepto.try_emplace(chavePar, semGrupo);
    if (!novoPar) p->second.valorEvento += e.valorEvento;
  }
}

void validarValorEventos(TListaEventosCargoDepartamento& lista, int idCompetencia,
                         bool ignorarValorAutorizado, rtl::TStringList* criticas, rtl::TStringList* avisos) {
  TControlesDepartamento controle;
  TListaEventosCargoDepartamento mantidos;
  for (const auto& [chave, e] : lista) {
    controle.setIdCompetencia(idCompetencia);
    controle.setDepartamento(e.codDepartamento, e.nomeDepartamento);
    controle.setCargo(e.codCargo, e.nomeCargo);
    rtl::Currency valor = e.valorEvento;
    const TResultadoControleDepartamento r =
        controle.validarValorEventoAutorizado(e.codEvento, valor, ignorarValorAutorizado);
    if (r.vazio()) continue;
    mantidos.emplace(chave, e);
    if (criticas && avisos)
      controle.putResultadosTratados(*criticas, *avisos, r, {}, 0, 0, e.codEvento, e.valorEvento, valor);
  }
  lista = std::move(mantidos);
}

void TControlesDepartamento::validarEventosAutorizados(TListaEventosCargoDepartamento& lista,
                                                       rtl::TStringList* criticas, rtl::TStringList* avisos,
                                                       bool salvarCritica) {
  std::map<QString, std::vector<TEventoCargoDepartamento>> porPar;
  for (const auto& [chave, e] : lista) {
    setIdGrupoPagamento(e.idGrupoPagamento);
    setDepartamento(e.codDepartamento, e.nomeDepartamento);
    setCargo(e.codCargo, e.nomeCargo);
    if (!validarEventoAutorizado(e.codEvento).vazio())
      porPar[e.codDepartamento + QLatin1Char(';') + e.codCargo].push_back(e);
  }
  if (porPar.empty()) {
    lista.clear();
    return;
  }
  if (!criticas || !avisos) return;
  const bool erro = flagParametro("eventosCargoDepartamento");
  for (const auto& [par, eventos] : porPar) {
    setDepartamento(eventos.front().codDepartamento, eventos.front().nomeDepartamento);
    setCargo(eventos.front().codCargo, eventos.front().nomeCargo);
    QStringList linhas;
    for (const TEventoCargoDepartamento& e : eventos) {
      linhas << e.codEvento + QStringLiteral(" - ") + e.nomeEvento;
      if (salvarCritica) addEventoNaoAutorizado(e);
    }
    const QString texto =
        (eventos.size() > 1 ? QStringLiteral("Eventos não autorizados para o cargo %1 e departamento %2:")
                            : QStringLiteral("Evento não autorizado para o cargo %1 e departamento %2:"))
            .arg(textoCargo(), textoDepartamento());
    adicionarTexto(erro ? *criticas : *avisos, texto, linhas);
  }
}

void TControlesDepartamento::addEventoNaoAutorizado(const TEventoCargoDepartamento& evento) {
  conexao().Execute(
      QStringLiteral(
          "insert into cs_autorizacao_criticas (idCompetencia, codDepartamento, codCargo, codEvento,"
          " codCritica, autorizado) values (:c, :d, :g, :e, '050', '0')"),
      {{"c", fIdCompetencia},
       {"d", evento.codDepartamento},
       {"g", evento.codCargo},
       {"e", evento.codEvento}});
}

void TControlesDepartamento::salvarEventosExcedidos(const TListaEventosCargoDepartamento& lista) {
  db::Connection& c = conexao();
  for (const auto& [chave, e] : lista) {
    const db::ResultSet r =
        c.Query(QStringLiteral(
                    "select autorizado, valorCalculado from cs_autorizacao_criticas where idCompetencia = :c"
                    " and codCritica = '200' and codDepartamento = :d and codCargo = :g and codEvento = :e"),
                {{"c", fIdCompetencia}, {"d", e.codDepartamento}, {"g", e.codCargo}, {"e", e.codEvento}});
    const db::Params chaves{{"c", fIdCompetencia},
                            {"d", e.codDepartamento},
                            {"g", e.codCargo},
                            {"e", e.codEvento},
                            {"v", e.valorEvento}};
    if (r.rows.empty()) {
      c.Execute(
          QStringLiteral("insert into cs_autorizacao_criticas (idCompetencia, codDepartamento, codCargo,"
                         " codEvento, codCritica, autorizado, valorCalculado) values (:c, :d, :g, :e, '200',"
                         " '0', :v)"),
          chaves);
      continue;
    }
    // A grant covers the total it was given for, not a greater one.
    const bool retirar = r.rows.front()[0].toString().trimmed() == QLatin1String("1") &&
                         r.rows.front()[1].toCurrency() < e.valorEvento;
    c.Execute(QStringLiteral("update cs_autorizacao_criticas set valorCalculado = :v") +
                  (retirar ? QStringLiteral(", autorizado = '0'") : QString()) +
                  QStringLiteral(" where idCompetencia = :c and codCritica = '200' and codDepartamento = :d"
                                 " and codCargo = :g and codEvento = :e"),
              chaves);
  }
}

bool TControlesDepartamento::validarCalculado(rtl::TStringList& criticas, rtl::TStringList& advertencias,
                                              bool salvarCriticas) {
  const core::TCompetencia* atual = core::contextoAtual().competenciaFolha;
  setIdCompetencia(atual ? atual->getId() : 0);
  TListaEventosCargoDepartamento porPar, porGrupo;
  putListaEventosCalculados(porPar, porGrupo, fIdCompetencia);
  if (salvarCriticas)
    conexao().Execute(
        QStringLiteral("delete from cs_autorizacao_criticas where codCritica = '050' and idCompetencia = :c"),
        {{"c", fIdCompetencia}});
  if (flagParametro("eventosCargoDepartamento")) {
    validarValorEventos(porPar, fIdCompetencia, true, nullptr, nullptr);
    if (salvarCriticas) salvarEventosExcedidos(porPar);
  }
  validarEventosAutorizados(porGrupo, &criticas, &advertencias, salvarCriticas);
  validarValorEventos(porPar, fIdCompetencia, false, &criticas, &advertencias);
  return !porGrupo.empty() || !porPar.empty();
}

void TControlesDepartamento::addCritica(const QString& tipo, const QString& descCritica,
                                        const QString& codCritica, int idPessoa) {
  auto valor = [](int v) { return v > 0 ? rtl::Variant(v) : rtl::Variant(); };
  if (fQrCriticas) {
    db::DataSet& ds = *fQrCriticas;
    ds.Append();
    if (idPessoa > 0) ds.FieldByName(QStringLiteral("idPessoa")).SetValue(idPessoa);
    if (fIdProcesso > 0) ds.FieldByName(QStringLiteral("idProcesso")).SetValue(fIdProcesso);
    if (fIdCompetencia > 0) ds.FieldByName(QStringLiteral("idCompetencia")).SetValue(fIdCompetencia);
    ds.FieldByName(QStringLiteral("codDepartamento")).SetValue(fCodDepartamento);
    ds.FieldByName(QStringLiteral("codCargo")).SetValue(fCodCargo);
    ds.FieldByName(QStringLiteral("tipoCritica")).SetValue(tipo);
    ds.FieldByName(QStringLiteral("descricaoCritica")).SetValue(descCritica);
    ds.FieldByName(QStringLiteral("codCritica")).SetValue(codCritica);
    ds.Post();
    return;
  }
  if (fIdProcesso <= 0) return;
  conexao().Execute(QStringLiteral("insert into fp_calculado_criticas (idPessoa, idProcesso, idCompetencia,"
                                   " codDepartamento, codCargo, tipoCritica, descricaoCritica, codCritica)"
                                   " values (:p, :pr, :c, :d, :g, :t, :desc, :cod)"),
                    {{"p", valor(idPessoa)},
                     {"pr", fIdProcesso},
                     {"c", valor(fIdCompetencia)},
                     {"d", fCodDepartamento},
                     {"g", fCodCargo},
                     {"t", tipo},
                     {"desc", descCritica},
                     {"cod", codCritica}});
}

void TControlesDepartamento::salvarCriticasCalculo(const rtl::TStringList& criticas,
                                                   const rtl::TStringList& advertencias, int idProcesso,
                                                   int idPessoa, db::DataSet* qrCriticas) {
  if (qrCriticas) fQrCriticas = qrCriticas;
  setIdProcesso(idProcesso);
  for (const auto& [lista, tipo] : {std::pair{&criticas, "C"}, {&advertencias, "A"}}) {
    for (int i = 0; i < lista->Count(); ++i) {
      const auto* item = std::any_cast<std::shared_ptr<core::TItem>>(&lista->Objects(i));
      if (item && *item)
        addCritica(QString::fromLatin1(tipo), (*item)->getNome(), (*item)->getCodigo(), idPessoa);
    }
  }
}

void TControlesDepartamento::validarVagasCargosExcedidos(rtl::TStringList& criticas, bool,
                                                         db::DataSet* qrCriticas) {
  if (qrCriticas) fQrCriticas = qrCriticas;
  const db::ResultSet r = conexao().Query(
      QStringLiteral(
          " select * from (select cd.codDepartamento, cd.codCargo, c.nome nomeCargo, d.nome nomeDepartamento,"
          " cd.numvagas, ( select count(*) from pessoas where inativo = '0' and dataRescisao is null and"
          " coddepartamento = cd.codDepartamento and codCargo = cd.codCargo) ocupado"
          " from ( select distinct cd.* from pessoas p left join fp_processos pr on pr.id = :idProcesso"
          " left join cargos_departamentos cd on cd.coddepartamento = p.coddepartamento"
          " where p.idgrupopagamento = pr.idgrupopagamento ) cd left join cargos c on c.codigo = cd.codCargo"
          " left join departamentos d on d.codigo = cd.codDepartamento where cd.numvagas >= 0"
          " order by cd.coddepartamento, d.nome, c.nome) x where ocupado > numVagas"),
      {{"idProcesso", fIdProcesso}});
  if (r.rows.empty()) return;
  criticas.Add(QStringLiteral("Cargos com total de vagas excedidos por departamento."));
  QString departamentoAtual;
  QStringList linhas;
  auto fechar = [&](const QString& texto) {
    if (!texto.isEmpty()) adicionarTexto(criticas, texto, linhas);
    linhas.clear();
  };
  QString textoDepto;
  for (const db::Row& l : r.rows) {
    const QString depto = l[0].toString();
    if (depto != departamentoAtual || textoDepto.isEmpty()) {
      fechar(textoDepto);
      departamentoAtual = depto;
      textoDepto = QStringLiteral("Departamento: ") + core::RetornaDepartamentoFormatado(depto) +
                   QStringLiteral(" - ") + l[3].toString();
    }
    const QString linha = QStringLiteral("Cargo: ") + l[1].toString() + QStringLiteral(" - ") +
                          l[2].toString() + QStringLiteral(". Vagas definidas: ") + l[4].toString() +
                          QStringLiteral(" Vagas ocupadas: ") + l[5].toString();
    linhas << linha;
    setDepartamento(depto, l[3].toString());
    setCargo(l[1].toString(), l[2].toString());
    addCritica(QStringLiteral("C"), linha, QStringLiteral("001"), 0);
  }
  fechar(textoDepto);
}

}  // namespace kelpo::ui::departamento
