#include "ui/departamento/uControlesDepartamento.h"

#include "core/base/ApiUtil.h"
#include "core/db/uConnection.h"
#include "core/util/Item.h"
#include "core/util/funcoes.h"
#include "platform/db/Connection.h"
#include "platform/rtl/FloatFormat.h"

#include <algorithm>
#include <memory>

namespace kelpo::ui::departamento {
namespace {

db::Connection& conexao() {
  return core::getConnection();
}

// The first row of a settings table, by lower-case column name.
std::map<QString, QString> primeiraLinha(const QString& tabela) {
  std::map<QString, QString> valores;
  const db::ResultSet r = conexao().Query(QStringLiteral("select * from %1 limit 1").arg(tabela));
  if (r.rows.empty()) return valores;
  for (size_t i = 0; i < r.columns.size(); ++i)
    valores[r.columns[i].name.toLower()] = r.rows.front()[i].toString().trimmed();
  return valores;
}

std::optional<rtl::Currency> moeda(const rtl::Variant& v) {
  if (v.isNull()) return std::nullopt;
  return v.toCurrency();
}

QString emMoeda(rtl::Currency valor) {
  return rtl::CurrToStrF(valor, rtl::TFloatFormat::ffCurrency, 2);
}

// The configuracoes flag that says whether persons of a kind take a vacancy.
const char* flagDoTipo(const QString& tipo) {
  static const std::map<QString, const char*> flags = {
      {QStringLiteral("F"), "vagadeptofuncionario"}, {QStringLiteral("E"), "vagadeptoestagiario"},
      {QStringLiteral("D"), "vagadeptodiretor"},     {QStringLiteral("A"), "vagadeptoautonomo"},
      {QStringLiteral("S"), "vagadeptoestatutario"}, {QStringLiteral("T"), "vagadeptoaposentado"},
      {QStringLiteral("P"), "vagadeptopensionista"}};
  const auto it = flags.find(tipo);
  return it == flags.end() ? nullptr : it->second;
}

}  // namespace

TControlesDepartamento::TControlesDepartamento() {
  refresh();
}

void TControlesDepartamento::refresh() {
  fEventosVantagens.clear();
  for (const db::Row& l :
       conexao().Query(QStringLiteral("select codigo, nome from fp_eventos where tipo = 'V'")).rows)
    fEventosVantagens[l[0].toString()] = l[1].toString();
  fConfiguracoes = primeiraLinha(QStringLiteral("configuracoes"));
  fParametros = primeiraLinha(QStringLiteral("cs_parametros_gerais"));

  fPar = nullptr;
  fPares.clear();
  const db::ResultSet r = conexao().Query(
      QStringLiteral("select cd.id idCargoDepartamento, cd.codDepartamento, cd.codCargo, "
                     "cd.controlarEventos, cd.salarioMaximo,"
                     " cd.numeroStep, cd.numVagas, ss.* from cargos_departamentos cd"
                     " left join cs_salarios_steps ss on ss.id = cd.idClasseTabela order by cd.id"));
  for (const db::Row& l : r.rows) {
    TParCargoDepartamento par;
    par.id = int(l[0].toInt64());
    par.codDepartamento = l[1].toString().trimmed();
    par.codCargo = l[2].toString().trimmed();
    par.controlarEventos = l[3].toString().trimmed() == QLatin1String("1");
    par.salarioMaximo = moeda(l[4]);
    if (!l[6].isNull()) par.numVagas = int(l[6].toInt64());
    if (!l[5].isNull()) {
      const QString coluna = QStringLiteral("valor_step%1").arg(l[5].toInt64());
      for (size_t i = 7; i < r.columns.size(); ++i)
        if (r.columns[i].name.compare(coluna, Qt::CaseInsensitive) == 0) par.valorStep = moeda(l[i]);
    }
    fPares.push_back(par);
  }
}

void TControlesDepartamento::setDepartamento(const QString& codDepartamento,
                                             const QString& nomeDepartamento) {
  fCodDepartamento = codDepartamento;
  fNomeDepartamento = nomeDepartamento;
  fRetorno = {};
}

void TControlesDepartamento::setCargo(const QString& codCargo, const QString& nomeCargo) {
  fCodCargo = codCargo;
  fNomeCargo = nomeCargo;
  fRetorno = {};
}

void TControlesDepartamento::setIdGrupoPagamento(int id) {
  fIdGrupoPagamento = id;
  fRetorno = {};
}

void TControlesDepartamento::setIdCompetencia(int id) {
  fIdCompetencia = id;
  fRetorno = {};
}

void TControlesDepartamento::setCargoDepartamentoGPPessoa(int idPessoa) {
  const db::ResultSet r = conexao().Query(
      QStringLiteral("select p.codDepartamento, d.nome nomeDepartamento, p.codCargo, c.nome nomeCargo,"
                     " p.idGrupoPagamento from pessoas p left join cargos c on c.codigo = p.codCargo"
                     " left join departamentos d on d.codigo = p.codDepartamento where p.id = :id"),
      {{"id", idPessoa}});
  if (r.rows.empty()) {
    setDepartamento({}, {});
    setCargo({}, {});
    setIdGrupoPagamento(0);
    return;
  }
  const db::Row& l = r.rows.front();
  setDepartamento(l[0].toString(), l[1].toString());
  setCargo(l[2].toString(), l[3].toString());
  setIdGrupoPagamento(l[4].isNull() ? 0 : int(l[4].toInt64()));
}

QString TControlesDepartamento::getNomeCargo() {
  if (fNomeCargo.isEmpty() && !fCodCargo.isEmpty()) {
    const db::ResultSet r =
        conexao().Query(QStringLiteral("select nome from cargos where codigo = :c"), {{"c", fCodCargo}});
    if (!r.rows.empty()) fNomeCargo = r.rows.front()[0].toString();
  }
  return fNomeCargo;
}

QString TControlesDepartamento::getNomeDepartamento() {
  if (fNomeDepartamento.isEmpty() && !fCodDepartamento.isEmpty()) {
    const db::ResultSet r = conexao().Query(
        QStringLiteral("select nome from departamentos where codigo = :c"), {{"c", fCodDepartamento}});
    if (!r.rows.empty()) fNomeDepartamento = r.rows.front()[0].toString();
  }
  return fNomeDepartamento;
}

bool TControlesDepartamento::flagParametro(const char* nome) const {
  const auto it = fParametros.find(QString::fromLatin1(nome).toLower());
  return it != fParametros.end() && it->second == QLatin1String("1");
}

bool TControlesDepartamento::existeDepartamento(const QString& cod) const {
  const QString c = cod.trimmed();
  return !c.isEmpty() && std::any_of(fPares.begin(), fPares.end(),
                                     [&](const TParCargoDepartamento& p) { return p.codDepartamento == c; });
}

bool TControlesDepartamento::existeCargo(const QString& cod) const {
  const QString c = cod.trimmed();
  return !c.isEmpty() && std::any_of(fPares.begin(), fPares.end(),
                                     [&](const TParCargoDepartamento& p) { return p.codCargo == c; });
}

bool TControlesDepartamento::validarInformacaoCargoDepartamento(TResultadoControleDepartamento& resultado) {
  fPar = nullptr;
  const QString departamento = fCodDepartamento.trimmed(), cargo = fCodCargo.trimmed();
  if (departamento.isEmpty()) resultado.incluir(rdDepartamentoNaoInformado);
  if (departamento.isEmpty() || cargo.isEmpty()) return false;
  for (const TParCargoDepartamento& p : fPares)
    if (p.codDepartamento == departamento && p.codCargo == cargo) fPar = &p;
  return fPar != nullptr;
}

bool TControlesDepartamento::controlaCargoDepartamento() {
  return (flagParametro("controleCargoDepartamento") && existeCargo(fCodCargo)) ||
         (flagParametro("bloquearCargoDepartamento") &&
          (existeDepartamento(fCodDepartamento) || existeCargo(fCodCargo)));
}

bool TControlesDepartamento::controlaLotacaoCargo() {
  return flagParametro("controleLotacaoCargo");
}

bool TControlesDepartamento::controlaSalarioMaximo() {
  TResultadoControleDepartamento ignorado;
  return flagParametro("salarioCargoDepartamento") && validarInformacaoCargoDepartamento(ignorado) &&
         fPar->salarioMaximo && *fPar->salarioMaximo > rtl::Currency();
}

TResultadoControleDepartamento TControlesDepartamento::validarCargoDepartamento() {
  fRetorno = {};
  TResultadoControleDepartamento ignorado;
  if (!validarInformacaoCargoDepartamento(ignorado) &&
      (existeCargo(fCodCargo) || existeDepartamento(fCodDepartamento)))
    fRetorno = {rdCargoNaoAutorizado};
  return fRetorno;
}

TResultadoControleDepartamento TControlesDepartamento::validarSalarioCargoDepartamento(
    rtl::Currency& salario) {
  fRetorno = {};
  if (!validarInformacaoCargoDepartamento(fRetorno)) return fRetorno;
  // An empty or zero amount sets no limit.
  std::optional<rtl::Currency> limite = fPar->salarioMaximo;
  if (!limite || *limite <= rtl::Currency()) limite = fPar->valorStep;
  if (!limite || *limite <= rtl::Currency()) return fRetorno;
  if (*limite < salario) {
    fRetorno.incluir(rdLimiteSalarioExcedido);
    salario = *limite;
  }
  return fRetorno;
}

TResultadoControleDepartamento TControlesDepartamento::validarLotacaoCargoDepartamento(
    const QString& tipoAlteracao, int& qtdVagas, int& qtdOcupado) {
  qtdVagas = qtdOcupado = 0;
  fRetorno = {};
  TResultadoControleDepartamento ignorado;
  if (!validarInformacaoCargoDepartamento(ignorado) || !fPar->numVagas) return fRetorno;
  const db::ResultSet r = conexao().Query(
      QStringLiteral("select count(*) from pessoas where codDepartamento = :d and codCargo = :c"
                     " and dataRescisao is null and inativo = '0'"),
      {{"d", fPar->codDepartamento}, {"c", fPar->codCargo}});
  const int ocupado = int(r.rows.front()[0].toInt64());
  qtdOcupado = ocupado;
  const int vagas = *fPar->numVagas;
  if (vagas == 0) {
    fRetorno = {rdNumeroMaximoDeVagasCargoDep};
  } else if (vagas < ocupado + (tipoAlteracao == QLatin1String("I") ? 1 : 0)) {
    qtdVagas = vagas;
    fRetorno = {rdNumeroMaximoDeVagasCargoDep};
  }
  return fRetorno;
}

TResultadoControleDepartamento TControlesDepartamento::validarVagasDepartamento(const QString& tipoAlteracao,
                                                                                const QString& p_TipoPessoa,
                                                                                int& qtdVagas,
                                                                                int& qtdOcupado) {
  fRetorno = {};
  try {
    if (fCodDepartamento.trimmed().isEmpty()) return fRetorno = {rdDepartamentoNaoInformado};
    if (controlaLotacaoCargo() && !fCodCargo.trimmed().isEmpty()) {
      const TResultadoControleDepartamento r =
          validarLotacaoCargoDepartamento(tipoAlteracao, qtdVagas, qtdOcupado);
      if (r == TResultadoControleDepartamento{rdNumeroMaximoDeVagasCargoDep}) return fRetorno = r;
      fRetorno = {};
    }
    auto flag = [&](const QString& tipo) {
      const char* nome = flagDoTipo(tipo);
      const auto it = nome ? fConfiguracoes.find(QString::fromLatin1(nome)) : fConfiguracoes.end();
      return it == fConfiguracoes.end() ? -1 : it->second.toInt();
    };
    if (p_TipoPessoa == QLatin1String("R") || p_TipoPessoa == QLatin1String("C") || flag(p_TipoPessoa) == 0)
      return fRetorno;

    const db::ResultSet depto = conexao().Query(
        QStringLiteral("select numvagas from departamentos where codigo = :c"), {{"c", fCodDepartamento}});
    if (depto.rows.empty()) return fRetorno = {rdDepartamentoNaoEncontrado};

    const bool publica = !core::checarRegimeEmpresaPrivada(conexao());
    const QStringList fora = publica ? QStringList{"C", "R", "D", "A"} : QStringList{"C", "R", "S", "T", "P"};
    const QStringList contados =
        publica ? QStringList{"F", "E", "S", "T", "P"} : QStringList{"F", "E", "D", "A"};
    QStringList comFlag;
    for (const QString& t : contados)
      if (flag(t) == 1) comFlag << t;
    QString sql = QStringLiteral(
        "select count(*) from pessoas p where p.codDepartamento = :d and p.inativo = '0'"
        " and p.dataRescisao is null and not (p.tipoPessoa = any(:fora))");
    db::Params params{{"d", fCodDepartamento}};
    std::vector<rtl::Variant> foraV(fora.begin(), fora.end()), comFlagV(comFlag.begin(), comFlag.end());
    params.setArray(QStringLiteral("fora"), foraV);
    if (!comFlag.isEmpty()) {
      sql += QStringLiteral(" and p.tipoPessoa = any(:contados)");
      params.setArray(QStringLiteral("contados"), comFlagV);
    }
    const int ocupado = int(conexao().Query(sql, params).rows.front()[0].toInt64());

    const rtl::Variant numVagas = depto.rows.front()[0];
    const bool avisoApenas = fConfiguracoes[QStringLiteral("efetuacontrolevagasdepto")] == QLatin1String("N");
    if (numVagas.isNull()) return fRetorno;
    const int vagas = int(numVagas.toInt64());
    if (vagas == 0 && avisoApenas) return fRetorno;
    if (vagas < ocupado + (tipoAlteracao == QLatin1String("I") ? 1 : 0)) {
      if (avisoApenas) return fRetorno = {rdLimiteVagasExcedido};
      qtdVagas = vagas;
      qtdOcupado = ocupado;
      fRetorno = {rdNumeroMaximoDeVagasAtingido};
    }
    return fRetorno;
  } catch (const std::exception&) {
    return fRetorno = {rdErro};
  }
}

QString TControlesDepartamento::textoCargo() {
  return fCodCargo + QStringLiteral(" - ") + getNomeCargo();
}

QString TControlesDepartamento::textoDepartamento() {
  return core::RetornaDepartamentoFormatado(fCodDepartamento) + QStringLiteral(" - ") + getNomeDepartamento();
}

QString TControlesDepartamento::getResultadoTratado(TResultadoControle resultado) {
  switch (resultado) {
    case rdDepartamentoNaoInformado:
      return QStringLiteral("Departamento não informado");
    case rdCargoNaoInformado:
      return QStringLiteral("Cargo não informado");
    case rdLimiteVagasExcedido:
      return QStringLiteral("Limite de vagas excedido");
    case rdNumeroMaximoDeVagasAtingido:
      return QStringLiteral("Número máximo de vagas já atingido para este departamento");
    case rdLimiteSalarioExcedido:
      return QStringLiteral("O salário excede o limite definido na lotação de cargos por departamento");
    case rdCargoNaoAutorizado:
      return QStringLiteral("Cargo %1 não autorizado para o departamento %2")
          .arg(textoCargo(), textoDepartamento());
    case rdDepartamentoNaoEncontrado:
      return QStringLiteral("Departamento não encontrado");
    case rdEventoNaoAutorizado:
      return QStringLiteral("Evento não autorizado para o cargo %1 e departamento %2")
          .arg(textoCargo(), textoDepartamento());
    case rdEventoLimiteExcedido:
      return QStringLiteral("Valor limite excedido para este evento no cargo %1 e departamento %2")
          .arg(textoCargo(), textoDepartamento());
    case rdNumeroMaximoDeVagasCargoDep:
      return QStringLiteral("Número máximo de vagas já atingido para este cargo neste departamento");
    default:
      return QStringLiteral("Ocorreu um erro de gravação");
  }
}

QString TControlesDepartamento::nomeEventoVantagem(const QString& codEvento) const {
  const auto it = fEventosVantagens.find(codEvento);
  return it == fEventosVantagens.end() ? QString() : it->second;
}

void TControlesDepartamento::putResultadosTratados(rtl::TStringList& erros, rtl::TStringList& advertencias,
                                                   TResultadoControleDepartamento resultControle,
                                                   rtl::Currency salario, int qtdVagas, int qtdOcupado,
                                                   const QString& codEvento, rtl::Currency valorEvento,
                                                   rtl::Currency valorEventoLimite) {
  auto com = [](rtl::TStringList& lista, const QString& texto, const char* codigo) {
    lista.AddObject(texto, std::make_shared<core::TItem>(QString::fromLatin1(codigo), texto));
  };
  const bool eventosErro = flagParametro("eventosCargoDepartamento");
  const QString totais =
      QStringLiteral(". Total de vagas: %1 Total ocupado: %2.").arg(qtdVagas).arg(qtdOcupado);
  for (int n = rdErro; n <= rdNumeroMaximoDeVagasCargoDep; ++n) {
    const auto membro = TResultadoControle(n);
    if (!resultControle.contem(membro)) continue;
    const QString mensagem = getResultadoTratado(membro);
    switch (membro) {
      case rdLimiteVagasExcedido:
        advertencias.Add(mensagem);
        break;
      case rdNumeroMaximoDeVagasAtingido:
        if (qtdVagas < 0 && qtdOcupado <= 0) break;
        com(erros, mensagem + totais, "005");
        break;
      case rdLimiteSalarioExcedido: {
        const QString texto =
            salario > rtl::Currency() ? mensagem + QStringLiteral(" (%1)").arg(emMoeda(salario)) : mensagem;
        com(flagParametro("salarioCargoDepartamento") ? erros : advertencias, texto, "100");
        break;
      }
      case rdCargoNaoAutorizado: {
        const bool erro = flagParametro("bloquearCargoDepartamento") ||
                          (existeCargo(fCodCargo) && flagParametro("controleCargoDepartamento"));
        com(erro ? erros : advertencias, mensagem, "010");
        break;
      }
      case rdEventoNaoAutorizado:
        com(eventosErro ? erros : advertencias,
            QStringLiteral("Evento %1 não autorizado para o cargo %2 e departamento %3")
                .arg(codEvento, textoCargo(), textoDepartamento()),
            "050");
        break;
      case rdEventoLimiteExcedido: {
        QString valores;
        if (valorEvento >= rtl::Currency()) valores += QStringLiteral(" (total: ") + emMoeda(valorEvento);
        if (valorEventoLimite >= rtl::Currency())
          valores += QStringLiteral(" - limite:") + emMoeda(valorEventoLimite);
        if (!valores.isEmpty()) valores += QLatin1Char(')');
        com(eventosErro ? erros : advertencias,
            QStringLiteral("Valor limite excedido para o evento %1 - %2 no cargo %3 e departamento %4 %5")
                .arg(codEvento, nomeEventoVantagem(codEvento), textoCargo(), textoDepartamento(), valores),
            "200");
        break;
      }
      case rdNumeroMaximoDeVagasCargoDep:
        com(erros, mensagem + totais, "001");
        break;
      default:
        erros.Add(mensagem);
    }
  }
}

}  // namespace kelpo::ui::departamento
