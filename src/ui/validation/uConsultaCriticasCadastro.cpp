#include "ui/validation/uConsultaCriticasCadastro.h"

#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/db/FragmentoSql.h"
#include "core/db/uCompetencia.h"
#include "core/db/uConnection.h"
#include "core/dictionary/Campo.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/Tabela.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/DateTime.h"
#include "ui/esocial/FuncoesESocial.h"
#include "ui/validation/uCriticasBeneficiarios.h"
#include "ui/validation/uCriticasCargo.h"
#include "ui/validation/uCriticasDepartamento.h"
#include "ui/validation/uCriticasEstabelecimento.h"
#include "ui/validation/uCriticasEstagiario.h"
#include "ui/validation/uCriticasEstatutario.h"
#include "ui/validation/uCriticasEvento.h"
#include "ui/validation/uCriticasFuncionario.h"
#include "ui/validation/uCriticasHierarquia.h"
#include "ui/validation/uCriticasSocioDiretor.h"

#include <QJsonDocument>
#include <unordered_map>

namespace kelpo::ui {

namespace {

using Json = nlohmann::ordered_json;
using Tipo = rtl::Variant::Type;

QString s(const char* texto) {
  return QString::fromUtf8(texto);
}

// The message columns every result table ends with.
void adicionarCamposOcorrencia(db::MemDataSet& t) {
  t.AddField(QStringLiteral("grupoOcorrencia"), Tipo::String, 255);
  t.AddField(QStringLiteral("tipoOcorrencia"), Tipo::Integer, 0);
  t.AddField(QStringLiteral("campo"), Tipo::String, 30);
  t.AddField(QStringLiteral("ocorrencia"), Tipo::String, 765);
}

struct TColuna {
  const char* nome;
  Tipo tipo;
  int tamanho;
};

const std::vector<std::pair<QString, std::vector<TColuna>>>& estruturaResultados() {
  static const std::vector<std::pair<QString, std::vector<TColuna>>> t{
      {QStringLiteral("colaboradores"),
       {{"tipoPessoa", Tipo::String, 1},
        {"codHierarquia", Tipo::String, 20},
        {"hierarquiaNome", Tipo::String, 115},
        {"hierarquiaLogradouro", Tipo::String, 50},
        {"hierarquiaNumero", Tipo::String, 6},
        {"hierarquiaBairro", Tipo::String, 50},
        {"hierarquiaCep", Tipo::String, 8},
        {"hierarquiaCidade", Tipo::String, 50},
        {"hierarquiaEstado", Tipo::String, 2},
        {"hierarquiaTipo", Tipo::String, 1},
        {"hierarquiaInscricao", Tipo::String, 14},
        {"codDepartamento", Tipo::String, 25},
        {"departamentoNome", Tipo::String, 30},
        {"departamentoTipo", Tipo::String, 1},
        {"departamentoInscricao", Tipo::String, 14},
        {"id", Tipo::Integer, 0},
        {"codigo", Tipo::String, 6},
        {"nome", Tipo::String, 70}}},
      {QStringLiteral("cargos"), {{"codigo", Tipo::String, 4}, {"nome", Tipo::String, 30}}},
      {QStringLiteral("funcoes"), {{"codigo", Tipo::String, 4}, {"nome", Tipo::String, 30}}},
      {QStringLiteral("horarios"), {{"id", Tipo::Integer, 0}, {"horario", Tipo::String, 30}}},
      {QStringLiteral("hierarquias"), {{"codigo", Tipo::String, 15}, {"nome", Tipo::String, 115}}},
      {QStringLiteral("departamentos"), {{"codigo", Tipo::String, 13}, {"nome", Tipo::String, 60}}},
      {QStringLiteral("eventos"), {{"codigo", Tipo::String, 4}, {"nome", Tipo::String, 30}}},
      {QStringLiteral("estabelecimentos"), {{"id", Tipo::Integer, 0}, {"nome", Tipo::String, 30}}},
  };
  return t;
}

// Every column of a table but those named, read through `alias`.
QString colunasExceto(const QString& tabela, const QString& alias, const QStringList& exceto) {
  const auto dic = core::dicionarioPublicado();
  const core::TTabela* t = dic ? dic->getTabela(tabela) : nullptr;
  if (!t) return alias + QStringLiteral(".*");
  QStringList colunas;
  for (const core::TCampo* c : t->getCampos())
    if (!exceto.contains(c->getNome(), Qt::CaseInsensitive)) colunas << alias + u'.' + c->getNome(true);
  return colunas.join(QStringLiteral(", "));
}

// The leading characters of a department code that name the department.
QString prefixoDepartamento(const QString& coluna, int quebra) {
  return quebra > 0 ? QStringLiteral("left(%1, %2)").arg(coluna).arg(quebra) : coluna;
}

// "= initial" with an empty final code, else "between initial and final";
// nothing with an empty initial code.
QString condicaoFaixa(const QString& expressao, const QString& inicial, const QString& final_,
                      const QString& nome, db::Params& params) {
  if (inicial.trimmed().isEmpty()) return {};
  params.set(nome + QStringLiteral("Ini"), inicial.trimmed());
  if (final_.trimmed().isEmpty()) return QStringLiteral(" and %1 = :%2Ini").arg(expressao, nome);
  params.set(nome + QStringLiteral("Fim"), final_.trimmed());
  return QStringLiteral(" and %1 between :%2Ini and :%2Fim").arg(expressao, nome);
}

Json dataJson(const db::Field& f) {
  if (f.IsNull()) return nullptr;
  return rtl::FormatDateTime(u"yyyy-mm-dd hh:nn:ss,zzz", f.AsDateTime()).toStdString();
}

Json numeroJson(const db::Field& f) {
  bool ok = false;
  const qlonglong n = f.AsString().trimmed().toLongLong(&ok);
  return ok ? Json(n) : Json(nullptr);
}

Json textoJson(const db::Field& f) {
  return f.AsString().toStdString();
}

rtl::TDateTime ultimoDiaCompetencia() {
  const core::TCompetencia* c = core::contextoAtual().competenciaFolha;
  if (c && c->isDefined()) return rtl::DateOf(c->getDataFinal());
  int ano = 0, mes = 0, dia = 0;
  rtl::DecodeDate(rtl::Date(), ano, mes, dia);
  return rtl::IncMonth(rtl::EncodeDate(ano, mes, 1)) - 1.0;
}

}  // namespace

// The dependants and contracts of the selected persons, by person.
struct TConsultaCriticasCadastro::TSubCadastros {
  std::unordered_map<int64_t, Json> dependentes, contratos;
};

// One register of the run.
struct TConsultaCriticasCadastro::TRegistro {
  QString resultado;  // result table
  QString rotulo;     // heading, after "Cadastro de "
  QString rotina;
  QStringList identificacao;  // columns copied into the result
  QString colunaCodigo, colunaNome;
  bool pessoas = false;
  std::function<QString(const db::DataSet&)> linha;  // the sub-heading of a row
};

TConsultaCriticasCadastro::TConsultaCriticasCadastro(const TOpcoesConsulta& recOpcoes)
    : fOpcoesConsulta(recOpcoes), fSubCadastros(std::make_unique<TSubCadastros>()) {
  auto master = std::make_unique<db::MemDataSet>();
  master->AddField(QStringLiteral("idMaster"), Tipo::Integer, 0);
  master->CreateDataSet();
  fListaConsulta[QStringLiteral("master")] = std::move(master);
  for (const auto& [nome, colunas] : estruturaResultados()) {
    auto t = std::make_unique<db::MemDataSet>();
    t->AddField(QStringLiteral("idMaster"), Tipo::Integer, 0);
    for (const TColuna& c : colunas) t->AddField(QString::fromLatin1(c.nome), c.tipo, c.tamanho);
    adicionarCamposOcorrencia(*t);
    t->CreateDataSet();
    fListaConsulta[nome] = std::move(t);
  }
}

TConsultaCriticasCadastro::~TConsultaCriticasCadastro() {
  for (auto& [nome, t] : fListaConsulta) t->EmptyDataSet();
}

db::MemDataSet* TConsultaCriticasCadastro::GetDataSet(const QString& tabela) const {
  const auto it = fListaConsulta.find(tabela.trimmed());
  return it == fListaConsulta.end() ? nullptr : it->second.get();
}

bool TConsultaCriticasCadastro::HasOcorrencias() const {
  for (const auto& [nome, t] : fListaConsulta)
    if (nome != u"master" && t->RecordCount() > 0) return true;
  return false;
}

void TConsultaCriticasCadastro::Processar() {
  core::IInteracao* interacao = core::contextoAtual().interacao;
  auto cabecalho = std::make_shared<QString>(s("Processando informações."));
  auto sub = std::make_shared<QString>(s("Coletando os dados necessários. Aguarde..."));
  TProgressoConsulta p;
  p.cabecalho = [cabecalho](const QString& t) { *cabecalho = t; };
  p.subCabecalho = [sub](const QString& t) { *sub = t; };
  p.total = [=](int pos, int max) {
    if (interacao) interacao->progresso(*cabecalho, pos, max);
  };
  p.parcial = [=](int pos, int max) {
    if (interacao) interacao->progresso(*sub, pos, max);
  };
  Processar(p);
}

void TConsultaCriticasCadastro::Processar(const TProgressoConsulta& progresso) {
  const auto identificacao = [](const char* tabela) {
    QStringList l;
    for (const auto& [nome, colunas] : estruturaResultados())
      if (nome == QLatin1String(tabela))
        for (const TColuna& c : colunas) l << QString::fromLatin1(c.nome);
    return l;
  };
  const auto codigoNome = [](const db::DataSet& d) {
    return d.FieldByName(QStringLiteral("codigo")).AsString().trimmed() + u'-' +
           d.FieldByName(QStringLiteral("nome")).AsString().trimmed();
  };
  std::vector<std::pair<bool, TRegistro>> registros{
      {fOpcoesConsulta.ValidarColaboradores,
       {QStringLiteral("colaboradores"),
        QStringLiteral("colaboradores"),
        {},
        identificacao("colaboradores"),
        QStringLiteral("codigo"),
        QStringLiteral("nome"),
        true,
        codigoNome}},
      {fOpcoesConsulta.ValidarCargos,
       {QStringLiteral("cargos"), QStringLiteral("cargos"), QStringLiteral("FormCargo"),
        identificacao("cargos"), QStringLiteral("codigo"), QStringLiteral("nome"), false, codigoNome}},
      {fOpcoesConsulta.ValidarFuncoes,
       {QStringLiteral("funcoes"), QStringLiteral("funcoes"), QStringLiteral("FormFuncao"),
        identificacao("funcoes"), QStringLiteral("codigo"), QStringLiteral("nome"), false, codigoNome}},
      {fOpcoesConsulta.ValidarHorariosTrabalho,
       {QStringLiteral("horarios"), s("horários de trabalho"), QStringLiteral("FormHorarioTrabalho"),
        identificacao("horarios"), QStringLiteral("id"), QStringLiteral("horario"), false,
        [](const db::DataSet& d) {
          return d.FieldByName(QStringLiteral("id")).AsString().trimmed() + u'-' +
                 d.FieldByName(QStringLiteral("horario")).AsString().trimmed();
        }}},
      {fOpcoesConsulta.ValidarHierarquias,
       {QStringLiteral("hierarquias"), QStringLiteral("hierarquias"), QStringLiteral("FormHierarquia"),
        identificacao("hierarquias"), QStringLiteral("codigo"), QStringLiteral("nome"), false, codigoNome}},
      {fOpcoesConsulta.ValidarDepartamentos,
       {QStringLiteral("departamentos"), QStringLiteral("departamentos"), QStringLiteral("FormDepartamento"),
        identificacao("departamentos"), QStringLiteral("codigo"), QStringLiteral("nome"), false, codigoNome}},
      {fOpcoesConsulta.ValidarEventos,
       {QStringLiteral("eventos"), QStringLiteral("eventos"), QStringLiteral("FormEvento"),
        identificacao("eventos"), QStringLiteral("codigo"), QStringLiteral("nome"), false, codigoNome}},
      {fOpcoesConsulta.ValidarEstabelecimentos,
       {QStringLiteral("estabelecimentos"), QStringLiteral("estabelecimentos"),
        QStringLiteral("FormEstabelecimentoObraUnidade"), identificacao("estabelecimentos"),
        QStringLiteral("id"), QStringLiteral("nome"), false,
        [](const db::DataSet& d) {
          return d.FieldByName(QStringLiteral("id")).AsString().trimmed() + QStringLiteral(" - ") +
                 d.FieldByName(QStringLiteral("nome")).AsString().trimmed();
        }}},
  };
  int selecionados = 0;
  for (const auto& [ativo, r] : registros) selecionados += ativo ? 1 : 0;
  int passo = 0;
  for (const auto& [ativo, r] : registros) {
    if (!ativo) continue;
    if (progresso.cabecalho) progresso.cabecalho(QStringLiteral("Cadastro de ") + r.rotulo.toLower());
    if (progresso.total) progresso.total(++passo, selecionados);
    processarRegistro(r, progresso);
  }
  if (HasOcorrencias()) {
    db::MemDataSet& master = *fListaConsulta[QStringLiteral("master")];
    master.Append();
    master.FieldByName(QStringLiteral("idMaster")).SetValue(int64_t(1));
    master.Post();
  }
}

void TConsultaCriticasCadastro::processarRegistro(const TRegistro& registro,
                                                  const TProgressoConsulta& progresso) {
  const TOpcoesConsulta& o = fOpcoesConsulta;
  db::Params params;
  QString sql;
  const int quebra = o.QuebraDepartamento;
  if (registro.pessoas) {
    QString filtro;
    if (o.ColaboradorIndividual) {
      filtro = QStringLiteral(" and p.id = :idPessoa");
      params.set(QStringLiteral("idPessoa"), o.IdPessoa);
    } else {
      if (!o.IncluirInativos) filtro += QStringLiteral(" and p.inativo = '0'");
      filtro += condicaoFaixa(QStringLiteral("p.codHierarquia"), o.HierarquiaInicial, o.HierarquiaFinal,
                              QStringLiteral("hier"), params);
      filtro += condicaoFaixa(prefixoDepartamento(QStringLiteral("p.codDepartamento"), quebra),
                              o.DepartamentoInicial, o.DepartamentoFinal, QStringLiteral("dep"), params);
      QStringList tipos;
      for (const QChar ch : o.TipoPessoa)
        if (ch.isLetter()) tipos << QString(ch).toUpper();
      if (!tipos.isEmpty()) {
        const core::TFragmentoSql f =
            core::condicaoEmLista(QStringLiteral("p.tipoPessoa"), core::icIn, tipos);
        filtro += QStringLiteral(" and ") + f.texto;
        core::juntarValores(params, f.valores);
      }
      filtro += QStringLiteral(" and (p.dataRescisao is null or p.dataRescisao >= :fimCompetencia)");
      params.set(QStringLiteral("fimCompetencia"), ultimoDiaCompetencia());
    }
    sql = QStringLiteral(
              "select %1, %2 as codDepartamento, h.nome as hierarquiaNome, h.end_logradouro as "
              "hierarquiaLogradouro, h.end_numero as hierarquiaNumero, h.end_bairro as hierarquiaBairro, "
              "h.end_cep as hierarquiaCep, h.end_cidade as hierarquiaCidade, h.end_uf as hierarquiaEstado, "
              "h.tipoInscricao as hierarquiaTipo, h.numInscricao as hierarquiaInscricao, d.nome as "
              "departamentoNome, d.tipoInscricao as departamentoTipo, d.numInscricao as "
              "departamentoInscricao, e.codEscala from pessoas p "
              "left join hierarquias h on h.codigo = p.codHierarquia "
              "left join departamentos d on d.codigo = p.codDepartamento "
              "left join (select distinct on (x.idPessoa) x.idPessoa, x.codEscala from pt_pessoas_escalas x "
              "order by x.idPessoa, x.dataInicio desc) e on e.idPessoa = p.id "
              "where 1 = 1%3 order by p.tipoPessoa desc, p.id")
              .arg(colunasExceto(QStringLiteral("pessoas"), QStringLiteral("p"),
                                 {QStringLiteral("codDepartamento")}),
                   prefixoDepartamento(QStringLiteral("p.codDepartamento"), quebra), filtro);
    carregarSubCadastros(filtro);
  } else if (registro.resultado == u"cargos" || registro.resultado == u"funcoes") {
    sql = QStringLiteral("select * from %1 where %2 order by codigo")
              .arg(registro.resultado,
                   o.IncluirInativos ? QStringLiteral("1 = 1") : QStringLiteral("status = 'A'"));
  } else if (registro.resultado == u"horarios") {
    sql = QStringLiteral("select * from horarioTrabalho where %1 order by id")
              .arg(o.IncluirInativos ? QStringLiteral("1 = 1") : QStringLiteral("status = 'A'"));
  } else if (registro.resultado == u"hierarquias") {
    sql = QStringLiteral("select * from hierarquias where 1 = 1%1 order by codigo")
              .arg(condicaoFaixa(QStringLiteral("codigo"), o.HierarquiaInicial, o.HierarquiaFinal,
                                 QStringLiteral("hier"), params));
  } else if (registro.resultado == u"departamentos") {
    sql = QStringLiteral("select %1, %2 as codigo from departamentos d where %3%4 order by d.codigo")
              .arg(colunasExceto(QStringLiteral("departamentos"), QStringLiteral("d"),
                                 {QStringLiteral("codigo")}),
                   prefixoDepartamento(QStringLiteral("d.codigo"), quebra),
                   o.IncluirInativos ? QStringLiteral("1 = 1") : QStringLiteral("d.inativo = '0'"),
                   condicaoFaixa(prefixoDepartamento(QStringLiteral("d.codigo"), quebra),
                                 o.DepartamentoInicial, o.DepartamentoFinal, QStringLiteral("dep"), params));
  } else if (registro.resultado == u"eventos") {
    sql = QStringLiteral("select * from fp_eventos order by codigo");
  } else {
    sql = QStringLiteral("select * from estabelecimentos order by nome");
  }

  fConsulta = std::make_unique<db::Query>(core::getConnection());
  fConsulta->SetSQL(sql);
  fConsulta->Parameters() = params;
  fConsulta->Open();
  if (registro.pessoas) {
    for (db::Query* q : {fDependentes.get(), fContratos.get()}) {
      q->Parameters() = params;
      q->Open();
    }
    fSubCadastros->dependentes.clear();
    fSubCadastros->contratos.clear();
    // Loaded once for the whole selection, filed by person.
    for (fDependentes->First(); !fDependentes->Eof(); fDependentes->Next()) {
      const db::DataSet& d = *fDependentes;
      Json dep{{"id", numeroJson(d.FieldByName(QStringLiteral("id")))},
               {"impostorenda", numeroJson(d.FieldByName(QStringLiteral("impostoRenda")))},
               {"nome", textoJson(d.FieldByName(QStringLiteral("nome")))},
               {"cpf", textoJson(d.FieldByName(QStringLiteral("cpf")))},
               {"grauParentesco", textoJson(d.FieldByName(QStringLiteral("grauParentesco")))},
               {"tipoDependente", textoJson(d.FieldByName(QStringLiteral("tipoDependente")))},
               {"dataNascimento", dataJson(d.FieldByName(QStringLiteral("dataNascimento")))}};
      Json& lista = fSubCadastros->dependentes[d.FieldByName(QStringLiteral("idPessoa")).AsLargeInt()];
      if (lista.is_null()) lista = Json::array();
      lista.push_back(std::move(dep));
    }
    for (fContratos->First(); !fContratos->Eof(); fContratos->Next()) {
      const db::DataSet& c = *fContratos;
      Json con{{"id", numeroJson(c.FieldByName(QStringLiteral("id")))},
               {"idpessoa", numeroJson(c.FieldByName(QStringLiteral("idPessoa")))},
               {"tipo", textoJson(c.FieldByName(QStringLiteral("tipo")))},
               {"contratoVigente", textoJson(c.FieldByName(QStringLiteral("contratoVigente")))},
               {"tempoparcial", textoJson(c.FieldByName(QStringLiteral("tempoparcial")))},
               {"datainicial", dataJson(c.FieldByName(QStringLiteral("datainicial")))},
               {"datafinal", dataJson(c.FieldByName(QStringLiteral("datafinal")))}};
      Json& lista = fSubCadastros->contratos[c.FieldByName(QStringLiteral("idPessoa")).AsLargeInt()];
      if (lista.is_null()) lista = Json::array();
      lista.push_back(std::move(con));
    }
  }

  const int total = fConsulta->RecordCount();
  if (progresso.parcial) progresso.parcial(0, total);

  fObjCriticas.reset();
  fColunasResultado = {};
  if (!registro.pessoas) fObjCriticas = criarValidador(registro);
  QString tipoAnterior;
  int posicao = 0;
  for (fConsulta->First(); !fConsulta->Eof(); fConsulta->Next()) {
    if (progresso.subCabecalho) progresso.subCabecalho(registro.linha(*fConsulta));
    if (progresso.parcial) progresso.parcial(++posicao, total);
    if (registro.pessoas) {
      const QString tipo = fConsulta->FieldByName(QStringLiteral("tipoPessoa")).AsString().trimmed();
      if (!fObjCriticas || tipo != tipoAnterior) {
        fObjCriticas.reset();
        fObjCriticas = criarValidadorPessoa(tipo);
        tipoAnterior = tipo;
      }
      const QByteArray texto =
          QJsonDocument(esocial::DataSetToJSON(*fConsulta)).toJson(QJsonDocument::Compact);
      Json registroPessoa = Json::parse(texto.constData(), texto.constData() + texto.size());
      const int64_t id = fConsulta->FieldByName(QStringLiteral("id")).AsLargeInt();
      const auto dep = fSubCadastros->dependentes.find(id);
      registroPessoa["pessoas_dependentes"] =
          dep == fSubCadastros->dependentes.end() ? Json::array() : dep->second;
      if (tipo == u"F" || tipo == u"E") {
        const auto con = fSubCadastros->contratos.find(id);
        registroPessoa["pessoas_contratos_trabalho"] =
            con == fSubCadastros->contratos.end() ? Json::array() : con->second;
      }
      fObjCriticas->SetDataSet(QStringLiteral("pessoas"), registroPessoa);
    }
    if (!fObjCriticas) continue;
    if (!fObjCriticas->Validate()) adicionarOcorrencias(registro);
    fObjCriticas->Clear();
  }

  // The table ends sorted by the register's order, then group and kind.
  QStringList ordem;
  if (registro.pessoas) {
    ordem << QStringLiteral("codHierarquia");
    if (o.OrdemEmissao.count(oeDepartamento)) ordem << QStringLiteral("codDepartamento");
    ordem << (o.OrdemEmissao.count(oeCodigo) ? QStringLiteral("codigo") : QStringLiteral("nome"))
          << QStringLiteral("id");
  } else {
    ordem << (o.OrdemEmissao.count(oeCodigo) ? registro.colunaCodigo : registro.colunaNome);
  }
  ordem << QStringLiteral("grupoOcorrencia") << QStringLiteral("tipoOcorrencia");
  db::MemDataSet& resultado = *fListaConsulta[registro.resultado];
  db::MemDataSet copia;
  copia.CopyFrom(resultado);
  copia.SetSort(ordem.join(QStringLiteral(", ")));
  resultado.EmptyDataSet();
  resultado.CopyFrom(copia);
}

void TConsultaCriticasCadastro::carregarSubCadastros(const QString& filtro) {
  fDependentes = std::make_unique<db::Query>(core::getConnection());
  fDependentes->SetSQL(
      QStringLiteral("select x.id, x.idPessoa, x.impostoRenda, x.nome, x.cpf, x.grauParentesco, "
                     "x.tipoDependente, x.dataNascimento from pessoas_dependentes x join pessoas p on p.id = "
                     "x.idPessoa where 1 = 1%1 order by x.idPessoa, x.id")
          .arg(filtro));
  fContratos = std::make_unique<db::Query>(core::getConnection());
  fContratos->SetSQL(
      QStringLiteral("select x.id, x.idPessoa, x.tipo, x.contratoVigente, x.tempoparcial, x.datainicial, "
                     "x.datafinal from pessoas_contratos_trabalho x join pessoas p on p.id = x.idPessoa "
                     "where 1 = 1%1 order by x.idPessoa, x.id")
          .arg(filtro));
}

std::unique_ptr<TCriticasGeral> TConsultaCriticasCadastro::criarValidadorPessoa(const QString& tipoPessoa) {
  ++fValidadoresCriados;
  db::Query* ds = fConsulta.get();
  const QString tabela = QStringLiteral("pessoas");
  std::unique_ptr<TCriticasPessoa> v;
  if (tipoPessoa == u"F")
    v = std::make_unique<TCriticasFuncionario>(QStringLiteral("FormFuncionario"), ds, tabela);
  else if (tipoPessoa == u"E")
    v = std::make_unique<TCriticasEstagiario>(QStringLiteral("FormEstagiario"), ds, tabela);
  else if (tipoPessoa == u"D")
    v = std::make_unique<TCriticasSocioDiretor>(QStringLiteral("FormSocioDiretor"), ds, tabela);
  else if (tipoPessoa == u"A")
    v = std::make_unique<TCriticasAutonomo>(QStringLiteral("FormAutonomo"), ds, tabela);
  else if (tipoPessoa == u"S")
    v = std::make_unique<TCriticasEstatutario>(QStringLiteral("FormEstatutario"), ds, tabela);
  else if (tipoPessoa == u"T")
    v = std::make_unique<TCriticasServidorAposentado>(QStringLiteral("FormServidorAposentado"), ds, tabela);
  else if (tipoPessoa == u"P")
    v = std::make_unique<TCriticasPensionista>(QStringLiteral("FormPensionista"), ds, tabela);
  else
    v = std::make_unique<TCriticasPessoa>(QStringLiteral("FormPessoa"), ds, tabela);
  v->SetTipoValidacao(vtESocial);
  return v;
}

std::unique_ptr<TCriticasGeral> TConsultaCriticasCadastro::criarValidador(const TRegistro& r) {
  db::Query* ds = fConsulta.get();
  std::unique_ptr<TCriticasGeral> v;
  if (r.resultado == u"cargos") {
    auto c = std::make_unique<TCriticasCargo>(r.rotina, ds, QStringLiteral("cargos"));
    c->SetTipoValidacao(vtESocial);
    v = std::move(c);
  } else if (r.resultado == u"funcoes") {
    auto c = std::make_unique<TCriticasFuncao>(r.rotina, ds, QStringLiteral("funcoes"));
    c->SetTipoValidacao(vtESocial);
    v = std::move(c);
  } else if (r.resultado == u"horarios") {
    const auto fabrica = core::ganchos().obter<TFabricaCriticasHorarioTrabalho>();
    if (!fabrica || !fabrica->criar) return nullptr;
    v = fabrica->criar(r.rotina, ds);
  } else if (r.resultado == u"hierarquias") {
    auto c = std::make_unique<TCriticasHierarquia>(r.rotina, ds, QStringLiteral("hierarquias"));
    c->SetTipoValidacao(vtESocial);
    v = std::move(c);
  } else if (r.resultado == u"departamentos") {
    v = std::make_unique<TCriticasDepartamento>(r.rotina, ds, nullptr, QStringLiteral("departamentos"));
  } else if (r.resultado == u"eventos") {
    auto c = std::make_unique<TCriticasEvento>(r.rotina, ds, QStringLiteral("fp_eventos"));
    c->setTipoValidacao(vtESocial);
    v = std::move(c);
  } else {
    auto c = std::make_unique<TCriticasEstabelecimento>(r.rotina, ds, QStringLiteral("estabelecimentos"));
    c->SetTipoValidacao(vtESocial);
    v = std::move(c);
  }
  if (v) ++fValidadoresCriados;
  return v;
}

void TConsultaCriticasCadastro::adicionarOcorrencias(const TRegistro& registro) {
  db::MemDataSet& t = *fListaConsulta[registro.resultado];
  // The columns are found once per register: the persons' rows are wide.
  if (fColunasResultado.tabela != &t) {
    fColunasResultado.tabela = &t;
    for (const QString& coluna : registro.identificacao)
      if (db::Field* origem = fConsulta->FindField(coluna))
        fColunasResultado.identificacao.emplace_back(origem, &t.FieldByName(coluna));
  }
  db::Field& idMaster = t.FieldByName(QStringLiteral("idMaster"));
  db::Field& grupoOcorrencia = t.FieldByName(QStringLiteral("grupoOcorrencia"));
  db::Field& tipoOcorrencia = t.FieldByName(QStringLiteral("tipoOcorrencia"));
  db::Field& campo = t.FieldByName(QStringLiteral("campo"));
  db::Field& ocorrencia = t.FieldByName(QStringLiteral("ocorrencia"));
  const struct {
    TCriticaTipo tipo;
    bool incluir;
    int codigo;
  } tipos[] = {{ctErro, fOpcoesConsulta.Erros, 1},
               {ctCritica, fOpcoesConsulta.Criticas, 2},
               {ctAdvertencia, fOpcoesConsulta.Advertencias, 3}};
  for (const auto& [grupo, itens] : fObjCriticas->GetGrupos())
    for (const auto& k : tipos) {
      if (!k.incluir) continue;
      for (const TCriticaItem& item : itens->Get(k.tipo)) {
        t.Append();
        idMaster.SetValue(int64_t(1));
        for (const auto& [origem, destino] : fColunasResultado.identificacao) {
          if (origem->IsNull()) continue;
          if (destino->DataType() == Tipo::Integer)
            destino->SetValue(origem->AsLargeInt());
          else
            destino->SetAsString(origem->AsString().trimmed());
        }
        grupoOcorrencia.SetAsString(grupo);
        tipoOcorrencia.SetValue(int64_t(k.codigo));
        campo.SetAsString(item.FieldName());
        ocorrencia.SetAsString(item.ItemMessage());
        t.Post();
      }
    }
}

}  // namespace kelpo::ui
