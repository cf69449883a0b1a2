#include "ui/validation/uCriticasGeral.h"

#include "core/base/Contexto.h"
#include "core/base/InterfaceProgramas.h"
#include "core/base/uBrennExceptions.h"
#include "core/db/QueryBuilder.h"
#include "core/db/uConnection.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/Tabela.h"
#include "core/util/Item.h"
#include "core/util/uRegimeEmpresa.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StrConvert.h"
#include "ui/lists/putGeral.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <set>

namespace kelpo::ui {

using Tipo = rtl::Variant::Type;

namespace {

const QString kGeral = QStringLiteral("Geral");

QString normalizado(const QString& campo) {
  return campo.trimmed().toLower();
}

core::TTabela* tabelaDoDicionario(const QString& tabela) {
  const auto dic = core::dicionarioPublicado();
  return dic && !tabela.trimmed().isEmpty() ? dic->getTabela(tabela.trimmed()) : nullptr;
}

// All rows of a settings table; none when the dictionary does not declare it.
std::unique_ptr<db::Query> abrirConfiguracao(const QString& tabela) {
  if (!tabelaDoDicionario(tabela)) return nullptr;
  core::TQueryBuilder b(tabela, QStringLiteral("t"), true);
  return b.CreateQuery();
}

db::Field* campoDaConfiguracao(const std::unique_ptr<db::Query>& q, const QString& nome) {
  if (!q || !q->Active() || q->IsEmpty()) return nullptr;
  q->First();
  return q->FindField(nome.trimmed());
}

int inteiroOuErro(const QString& texto) {
  bool ok = false;
  const int v = texto.trimmed().toInt(&ok);
  if (!ok) throw rtl::EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
  return v;
}

// A number typed with a decimal comma or point.
bool lerNumeroTexto(const QString& texto, double& valor) {
  QString t = texto.trimmed();
  if (!t.contains(u'.')) t.replace(u',', u'.');
  bool ok = false;
  valor = t.toDouble(&ok);
  if (!ok) valor = 0;
  return ok;
}

QString textoJson(const nlohmann::ordered_json& v) {
  if (v.is_string()) return QString::fromStdString(v.get<std::string>());
  if (v.is_null()) return {};
  return QString::fromStdString(v.dump());
}

Tipo tipoDoCampo(const core::TCampo& c, int& tamanho) {
  tamanho = 0;
  switch (c.getTipo()) {
    case core::tcChar:
    case core::tcVarchar:
    case core::tcText:
      tamanho = c.getTamanho();
      return Tipo::String;
    case core::tcLongText:
      return Tipo::String;
    case core::tcInt:
    case core::tcLongInt:
    case core::tcAutoInt:
    case core::tcAutoLongInt:
      return Tipo::Integer;
    case core::tcTime:
    case core::tcTimeStamp:
    case core::tcDate:
      return Tipo::DateTime;
    case core::tcBlob:
    case core::tcLongBlob:
      return Tipo::Blob;
    case core::tcDecimal:
      return Tipo::Currency;
  }
  return Tipo::String;
}

// Fills one field from a JSON value: dates only when they read as a date,
// arrays as their JSON text, anything else as its text.
void preencher(db::Field& f, const nlohmann::ordered_json& v) {
  if (v.is_null()) {
    f.Clear();
    return;
  }
  if (f.DataType() == Tipo::DateTime) {
    rtl::TDateTime d;
    if (TCriticasGeral::TryStrDateToDateTime(textoJson(v), d) && d.dayNumber() > 0) f.SetAsDateTime(d);
    return;
  }
  QString texto = v.is_array() ? QString::fromStdString(v.dump()) : textoJson(v);
  // JSON writes decimals with a point; the fields read a decimal comma.
  if ((f.DataType() == Tipo::Currency || f.DataType() == Tipo::Float) && !texto.contains(u','))
    texto.replace(u'.', u',');
  f.SetAsString(texto);
}

// Category and tax classification pairs that restrict the lotation types.
enum class Regra { Qualquer, Em, ForaDe };
struct RestricaoCategoria {
  QStringList categorias;
  Regra regra;
  QStringList classificacoes;
};

const std::vector<RestricaoCategoria>& tabelaA() {
  static const std::vector<RestricaoCategoria> t{
      {{"101", "105", "106", "107", "108", "111", "701", "711", "712", "731", "734", "738", "761", "901",
        "903"},
       Regra::Qualquer,
       {}},
      {{"102", "104"}, Regra::Em, {"21", "22"}},
      {{"103", "741", "902", "904"}, Regra::ForaDe, {"22"}},
      {{"201"}, Regra::Em, {"09"}},
      {{"202"}, Regra::ForaDe, {"21", "22"}},
      {{"301", "303", "304", "307", "308", "310", "311", "312", "313", "314", "906"},
       Regra::Em,
       {"80", "85"}},
      {{"302", "305", "306", "410"}, Regra::Em, {"13", "80", "85", "99"}},
      {{"309"}, Regra::Em, {"21", "80", "85"}},
      {{"401", "501"}, Regra::Em, {"10", "14"}},
      {{"721", "722", "723", "751"}, Regra::ForaDe, {"04", "21", "22"}},
      {{"771"}, Regra::Em, {"85"}},
      {{"781"}, Regra::Em, {"80", "99"}},
  };
  return t;
}

struct TiposLotacao {
  QStringList categorias;
  QStringList tipos;
};

const std::vector<TiposLotacao>& tabelaB() {
  static const std::vector<TiposLotacao> t{
      {{"101", "105", "106", "107", "108", "111"}, {"01", "02", "03", "04", "10", "21", "90", "91"}},
      {{"102"}, {"01", "21", "91"}},
      {{"103"}, {"01", "02", "03", "04", "21", "90", "91"}},
      {{"104"}, {"24"}},
      {{"201"}, {"01", "08"}},
      {{"202"}, {"01", "09"}},
      {{"301", "302", "306", "307", "308", "310", "314", "721", "722", "906"}, {"01", "02", "90", "91"}},
      {{"303", "304", "305", "311", "312", "313"}, {"01", "90", "91"}},
      {{"309"}, {"01", "02", "21", "90", "91"}},
      {{"401", "410", "501"}, {"01", "10"}},
      {{"701", "711", "712"}, {"01", "02", "03", "04", "10", "21", "91"}},
      {{"723"}, {"01", "02", "03", "04", "10", "90", "91"}},
      {{"731", "734"}, {"01", "02", "03", "04", "05", "06", "07", "10", "91"}},
      {{"738", "761", "771"}, {"01", "91"}},
      {{"741"}, {"01", "02", "03", "04", "10", "21"}},
      {{"751"}, {"01"}},
      {{"781"}, {"01", "10", "90", "91"}},
      {{"901", "903"}, {"01", "02", "10", "21", "91"}},
      {{"902"}, {"01", "02", "10", "91"}},
      {{"904"}, {"01", "10", "21", "91"}},
  };
  return t;
}

// Categories with a last day of validity.
struct FimCategoria {
  const char* categoria;
  int ano, mes, dia;
};
constexpr FimCategoria kFimCategorias[] = {
    {"107", 2022, 12, 31}, {"108", 2022, 12, 31}, {"308", 2023, 4, 25}};

}  // namespace

// ---------------------------------------------------------------- TCriticaGrupo

void TCriticaGrupo::AddErro(const QString& field, const QString& value, const QString& code) {
  if (!value.trimmed().isEmpty()) fListaErro.emplace_back(field, value, code);
}
void TCriticaGrupo::AddAdvertencia(const QString& field, const QString& value, const QString& code) {
  if (!value.trimmed().isEmpty()) fListaAdvertencia.emplace_back(field, value, code);
}
void TCriticaGrupo::AddCritica(const QString& field, const QString& value, const QString& code) {
  if (!value.trimmed().isEmpty()) fListaCritica.emplace_back(field, value, code);
}
const std::vector<TCriticaItem>& TCriticaGrupo::Get(TCriticaTipo tipo) const {
  return tipo == ctErro ? fListaErro : tipo == ctAdvertencia ? fListaAdvertencia : fListaCritica;
}
void TCriticaGrupo::Clear() {
  fListaErro.clear();
  fListaAdvertencia.clear();
  fListaCritica.clear();
}

// ---------------------------------------------------------------- construction

TCriticasGeral::TCriticasGeral(const QString& rotina, db::DataSet* dataset, const QString& tabela)
    : fTabela(tabela.trimmed()), fRotina(rotina) {
  iniciar(dataset);
}

TCriticasGeral::TCriticasGeral(const QString& rotina, const QString& tabela, const Json& json)
    : fTabela(tabela.trimmed()), fRotina(rotina) {
  fDataSetProprio = JSONToDataSet(tabela, json);
  iniciar(fDataSetProprio.get());
  fSourceFromJSON = true;
  lerEstadoJson(json);
  lerModoHistorico(json);
}

TCriticasGeral::~TCriticasGeral() = default;

void TCriticasGeral::iniciar(db::DataSet* dataset) {
  fDataSet = dataset;
  fValidResultOcorrencias = true;
  if (core::programasI && core::programasI->temModuloAtivo(QStringLiteral("FP")))
    fParametrosGeraisFolha = abrirConfiguracao(QStringLiteral("fp_parametros_gerais"));
  if (core::programasI && core::programasI->temModuloAtivo(QStringLiteral("PTE")))
    fParametrosGeraisPonto = abrirConfiguracao(QStringLiteral("pt_parametros_gerais"));
  fConfiguracoesKelpo = abrirConfiguracao(QStringLiteral("configuracoes"));
  fConfiguracoesPortal = abrirConfiguracao(QStringLiteral("portal_configuracao"));

  if (tabelaDoDicionario(QStringLiteral("camposobrigatorios"))) {
    core::TQueryBuilder b(QStringLiteral("camposobrigatorios"), QStringLiteral("c"), true);
    b.setFields(QStringLiteral("c.campo"));
    b.addWhere(QStringLiteral("c.rotina = :rotina"), {{QStringLiteral("rotina"), GetRotina()}});
    auto q = b.CreateQuery();
    for (q->First(); !q->Eof(); q->Next()) {
      const QString campo = q->Fields(0).AsString().trimmed();
      if (!fCamposObrigatorios.contains(campo)) fCamposObrigatorios << campo;
    }
  }
  fValidacaoHistorica = false;
  fMesHistorico = 0;
  fAnoHistorico = 0;
  fProcessoHistorico.clear();
  carregarValidades();
}

void TCriticasGeral::carregarValidades() {
  if (!FieldExists(QStringLiteral("esocial_validadeeventos"))) return;
  fDataSetValidades = JSONToDataSet(QStringLiteral("esocial_validadeeventos"),
                                    GetField(QStringLiteral("esocial_validadeeventos")).AsString());
}

db::DataSet* TCriticasGeral::GetDataSetValidades() const {
  return fDataSetValidades.get();
}

void TCriticasGeral::lerEstadoJson(const Json& json) {
  fSourceStateJSON = db::dsBrowse;
  const auto it = json.find("tipoValidacao");
  if (it == json.end() || !it->is_string()) return;
  const QString v = textoJson(*it).trimmed();
  if (v == u"0") fSourceStateJSON = db::dsInsert;
  if (v == u"1") fSourceStateJSON = db::dsEdit;
}

void TCriticasGeral::lerModoHistorico(const Json& json) {
  for (auto it = json.begin(); it != json.end(); ++it) {
    const QString chave = QString::fromStdString(it.key());
    if (chave.toUpper() != u"MODOHISTORICO") continue;
    Json modo;
    if (it->is_object()) {
      modo = *it;
    } else {
      modo = Json::parse(textoJson(*it).toStdString(), nullptr, false);
      if (modo.is_discarded() || !modo.is_object())
        throw core::EGeneralException(
            QStringLiteral("O valor de \"%1\" não é um objeto JSON válido.").arg(chave));
    }
    int mes = 0, ano = 0;
    QString processo;
    for (auto p = modo.begin(); p != modo.end(); ++p) {
      const QString nome = QString::fromStdString(p.key()).toUpper();
      const QString valor = textoJson(*p);
      if (nome == u"MES" && !valor.trimmed().isEmpty()) mes = inteiroOuErro(valor);
      if (nome == u"ANO" && !valor.trimmed().isEmpty()) ano = inteiroOuErro(valor);
      if (nome == u"PROCESSO") processo = valor;
    }
    SetModoHistorico(processo, mes, ano);
    return;
  }
}

bool TCriticasGeral::Validate() {
  return !HasOcorrencias();
}

// ---------------------------------------------------------------- record

void TCriticasGeral::SetDataSet(db::DataSet* dataset, const QString& tabela) {
  fDataSet = dataset;
  fTabela = tabela.trimmed();
  fDataSetProprio.reset();
  fSourceFromJSON = false;
}

void TCriticasGeral::SetDataSet(const QString& tabela, const Json& json) {
  auto novo = JSONToDataSet(tabela, json);
  fDataSet = novo.get();
  fDataSetProprio = std::move(novo);
  fTabela = tabela.trimmed();
  fSourceFromJSON = true;
  lerEstadoJson(json);
}

bool TCriticasGeral::FieldExists(const QString& nome) const {
  return fDataSet && fDataSet->FindField(nome.trimmed()) != nullptr;
}

db::Field& TCriticasGeral::GetField(const QString& nome) const {
  db::Field* f = fDataSet ? fDataSet->FindField(nome.trimmed()) : nullptr;
  if (!f)
    throw core::EGeneralException(QStringLiteral("O campo \"%1\" solicitado não foi encontrado.").arg(nome));
  return *f;
}

QString TCriticasGeral::GetTexto(const QString& nome) const {
  return FieldExists(nome) ? GetField(nome).AsString().trimmed() : QString();
}

bool TCriticasGeral::IsEmpty(const QString& nome, TCriticaCampo tipo) const {
  if (!FieldExists(nome)) return false;
  const db::Field& f = GetField(nome);
  if (f.IsNull()) return true;
  if (f.DataType() == Tipo::Blob) return f.Value().toBlob().isEmpty();
  try {
    switch (tipo) {
      case ccTexto:
        return f.AsString().trimmed().isEmpty();
      case ccData:
        return std::trunc(GetData(nome).dayNumber()) <= 0;
      case ccHora:
        return false;
      case ccValor:
        return f.AsFloat() <= 0;
    }
  } catch (const rtl::EConvertError&) {
    return true;  // a text that is no date or number carries nothing
  }
  return false;
}

bool TCriticasGeral::LerNumero(const QString& campo, double& valor) const {
  valor = 0;
  if (!FieldExists(campo)) return false;
  const db::Field& f = GetField(campo);
  if (f.IsNull()) return false;
  if (f.DataType() != Tipo::String) {
    try {
      valor = f.AsFloat();
      return true;
    } catch (const rtl::EConvertError&) {
      return false;
    }
  }
  return lerNumeroTexto(f.AsString(), valor);
}

rtl::TDateTime TCriticasGeral::GetData(const QString& campo) const {
  if (!FieldExists(campo)) return {};
  const db::Field& f = GetField(campo);
  if (f.IsNull()) return {};
  if (f.DataType() != Tipo::String) {
    try {
      return f.AsDateTime();
    } catch (const rtl::EConvertError&) {
      return {};
    }
  }
  rtl::TDateTime d;
  if (TryStrDateToDateTime(f.AsString().trimmed(), d)) return d;
  try {
    return rtl::StrToDate(f.AsString().trimmed());
  } catch (const rtl::Exception&) {
    return {};
  }
}

double TCriticasGeral::GetNumero(const QString& campo) const {
  double v = 0;
  return LerNumero(campo, v) ? v : 0;
}

int TCriticasGeral::GetDSState() const {
  return fDataSet ? fDataSet->State() : db::dsInactive;
}

bool TCriticasGeral::StateIsInsert() const {
  return fSourceFromJSON ? fSourceStateJSON == db::dsInsert : GetDSState() == db::dsInsert;
}

bool TCriticasGeral::StateIsEdit() const {
  return fSourceFromJSON ? fSourceStateJSON == db::dsEdit : GetDSState() == db::dsEdit;
}

bool TCriticasGeral::IsClassName(const QString& value) const {
  return GetRotina().compare(value.trimmed(), Qt::CaseInsensitive) == 0;
}

bool TCriticasGeral::IsEmpresaPublica() const {
  return core::getRegimeEmpresa(core::getConnection())->isPublica();
}

void TCriticasGeral::SetModoHistorico(db::DataSet* dataset, const QString& processo, int mes, int ano) {
  fValidacaoHistorica = true;
  if (dataset) {
    fDataSet = dataset;
    fDataSetProprio.reset();
    fSourceFromJSON = false;
  }
  fMesHistorico = int16_t(mes);
  fAnoHistorico = uint16_t(ano);
  fProcessoHistorico = processo.trimmed();
}

// ---------------------------------------------------------------- messages

QString TCriticasGeral::grupoDoCampo(const QString& campo) {
  if (!fRelacaoCarregada) {
    fRelacaoCarregada = true;
    LoadRelacaoGrupoCampo();
  }
  const QString alvo = normalizado(campo);
  for (const auto& [grupo, nome] : fCamposGrupos)
    if (normalizado(nome) == alvo) return grupo.trimmed();
  return kGeral;
}

void TCriticasGeral::adicionar(TCriticaTipo tipo, const QString& field, const QString& value,
                               const QString* code) {
  if (value.trimmed().isEmpty()) return;
  QString campo = field.trimmed();
  if (code) {
    campo = campo.toLower();
    if (tipo == ctErro ? HasErros(campo) : HasOcorrencias(campo)) return;
  }
  TCriticaGrupo* g = GetGrupo(grupoDoCampo(campo), true);
  const QString codigo = code ? *code : QString();
  switch (tipo) {
    case ctErro:
      g->AddErro(campo, value, codigo);
      break;
    case ctAdvertencia:
      g->AddAdvertencia(campo, value, codigo);
      break;
    case ctCritica:
      g->AddCritica(campo, value, codigo);
      break;
  }
}

void TCriticasGeral::AddErro(const QString& field, const QString& value) {
  adicionar(ctErro, field, value, nullptr);
}
void TCriticasGeral::AddErro(const QString& field, const QString& value, const QString& code) {
  adicionar(ctErro, field, value, &code);
}
void TCriticasGeral::AddAdvertencia(const QString& field, const QString& value) {
  adicionar(ctAdvertencia, field, value, nullptr);
}
void TCriticasGeral::AddAdvertencia(const QString& field, const QString& value, const QString& code) {
  adicionar(ctAdvertencia, field, value, &code);
}
void TCriticasGeral::AddCritica(const QString& field, const QString& value) {
  adicionar(ctCritica, field, value, nullptr);
}
void TCriticasGeral::AddCritica(const QString& field, const QString& value, const QString& code) {
  adicionar(ctCritica, field, value, &code);
}

void TCriticasGeral::AddRelacaoGrupoCampo(const QString& grupo, const QString& campo) {
  fCamposGrupos.emplace_back(grupo, campo);
}

TCriticaGrupo* TCriticasGeral::GetGrupo(const QString& nome, bool adicionarGrupo) {
  for (auto& [n, g] : fGrupos)
    if (n == nome) return g.get();
  if (!adicionarGrupo) return nullptr;
  fGrupos.emplace_back(nome, std::make_unique<TCriticaGrupo>());
  return fGrupos.back().second.get();
}

bool TCriticasGeral::temItem(TCriticaTipo tipo, const QString& campo) const {
  const bool todos = campo.trimmed().isEmpty();
  const QString alvo = normalizado(campo);
  for (const auto& [n, g] : fGrupos) {
    const auto& lista = g->Get(tipo);
    if (todos && !lista.empty()) return true;
    if (!todos)
      for (const TCriticaItem& i : lista)
        if (normalizado(i.FieldName()) == alvo) return true;
  }
  return false;
}

bool TCriticasGeral::HasErros(const QString& campo) const {
  return temItem(ctErro, campo);
}
bool TCriticasGeral::HasAdvertencias(const QString& campo) const {
  return temItem(ctAdvertencia, campo);
}
bool TCriticasGeral::HasCriticas(const QString& campo) const {
  return temItem(ctCritica, campo);
}
bool TCriticasGeral::HasOcorrencias(const QString& campo) const {
  return HasErros(campo) || HasAdvertencias(campo) || HasCriticas(campo);
}

bool TCriticasGeral::IsCampoObrigatorio(const QString& campo) const {
  return !campo.trimmed().isEmpty() && fCamposObrigatorios.contains(campo.trimmed());
}

bool TCriticasGeral::isDeveValidar(const QString& campo) const {
  return !IsCampoObrigatorio(campo) && !HasOcorrencias(campo);
}

bool TCriticasGeral::CampoValido(const QString& pCampo) const {
  return FieldExists(pCampo) && !IsCampoObrigatorio(pCampo) && !HasOcorrencias(pCampo);
}

void TCriticasGeral::LoadErros(const QString& campo, const QStringList& lista, const QString& codigo) {
  if (lista.isEmpty() || campo.trimmed().isEmpty()) return;
  const int inicio = inteiroOuErro(codigo);
  for (int i = 0; i < lista.size(); ++i)
    AddErro(campo.trimmed(), lista[i].trimmed(), QString::number(i + inicio));
}

void TCriticasGeral::LoadAdvertencias(const QString& campo, const QStringList& lista, const QString& codigo) {
  if (lista.isEmpty() || campo.trimmed().isEmpty()) return;
  const int inicio = inteiroOuErro(codigo);
  for (int i = 0; i < lista.size(); ++i)
    AddAdvertencia(campo.trimmed(), lista[i].trimmed(), QString::number(i + inicio));
}

void TCriticasGeral::Clear() {
  fGrupos.clear();
}

void TCriticasGeral::AddValidacao(const QString& id, TCriticaValidacao value) {
  if (id.trimmed().isEmpty()) return;
  if (HasValidacao(id))
    throw rtl::Exception(
        QStringLiteral("Já existe uma validação identificada por \"%1\" adicionada à classe!")
            .arg(id.trimmed()));
  fValidacoes.emplace(id.trimmed(), std::move(value));
}

bool TCriticasGeral::HasValidacao(const QString& id) const {
  return fValidacoes.count(id.trimmed()) > 0;
}

bool TCriticasGeral::DoValidacao(const QString& id) const {
  const auto it = fValidacoes.find(id.trimmed());
  return it != fValidacoes.end() && it->second && it->second();
}

// ---------------------------------------------------------------- settings

db::Field* TCriticasGeral::GetParametroGeralFolha(const QString& nome) const {
  return campoDaConfiguracao(fParametrosGeraisFolha, nome);
}
db::Field* TCriticasGeral::GetParametroGeralPonto(const QString& nome) const {
  return campoDaConfiguracao(fParametrosGeraisPonto, nome);
}
db::Field* TCriticasGeral::GetConfiguracaoKelpo(const QString& nome) const {
  return campoDaConfiguracao(fConfiguracoesKelpo, nome);
}
db::Field* TCriticasGeral::GetConfiguracaoPortal(const QString& nome) const {
  return campoDaConfiguracao(fConfiguracoesPortal, nome);
}
bool TCriticasGeral::HasParametrosGeraisFolha() const {
  return fParametrosGeraisFolha && !fParametrosGeraisFolha->IsEmpty();
}
bool TCriticasGeral::HasParametrosGeraisPonto() const {
  return fParametrosGeraisPonto && !fParametrosGeraisPonto->IsEmpty();
}
bool TCriticasGeral::HasConfiguracoesKelpo() const {
  return fConfiguracoesKelpo && !fConfiguracoesKelpo->IsEmpty();
}
bool TCriticasGeral::HasConfiguracoesPortal() const {
  return fConfiguracoesPortal && !fConfiguracoesPortal->IsEmpty();
}

// ---------------------------------------------------------------- required fields

void TCriticasGeral::ValidarCamposObrigatorios(const QString& tabela, const QStringList& camposIgnorados) {
  if (fCamposObrigatorios.isEmpty()) return;
  const QString nomeTabela = tabela.trimmed().isEmpty() ? GetTabelaKelpo() : tabela.trimmed();
  QStringList ignorados;
  for (const QString& c : camposIgnorados) ignorados << normalizado(c);
  const core::TTabela* t = tabelaDoDicionario(nomeTabela);
  for (int i = 0; i < fCamposObrigatorios.size(); ++i) {
    const QString nome = normalizado(fCamposObrigatorios[i]);
    if (ignorados.contains(nome)) continue;
    const db::Field& f = GetField(nome);
    const bool vazio = f.IsNull() || (f.DataType() == Tipo::String && f.AsString().trimmed().isEmpty());
    if (!vazio || HasErros(nome)) continue;
    const core::TCampo* c = t ? t->getCampo(nome) : nullptr;
    const QString descricao = c ? c->getDescricao().trimmed() : QString();
    AddErro(nome, descricao + QStringLiteral(" não informado"), QString::number(i + 500));
  }
}

// ---------------------------------------------------------------- shared eSocial checks

QStringList TCriticasGeral::ValidarMatriculaESocial(const QString& matricula_esocial) {
  QString matricula = matricula_esocial.trimmed();
  if (matricula.isEmpty()) matricula = GetField(QStringLiteral("matricula_esocial")).AsString().trimmed();
  const db::Field& id = GetField(QStringLiteral("id"));
  const QString hierarquia = GetField(QStringLiteral("codHierarquia")).AsString().trimmed();

  core::TQueryBuilder b(QStringLiteral("pessoas"), QStringLiteral("p"), true);
  b.setFields(
      QStringLiteral("p.id, p.codigo, p.codHierarquia, h.nome as nomeHierarquia, p.tipoPessoa, p.nome"));
  b.addLeftJoin(QStringLiteral("hierarquias"), QStringLiteral("h"),
                QStringLiteral("h.codigo = p.codHierarquia"));
  b.addWhere(
      QStringLiteral("upper(p.matricula_esocial) = upper(:matricula) and coalesce(p.inativo, '0') <> '1' "
                     "and p.id <> :id and substr(p.codHierarquia, 1, 2) = substr(:hierarquia, 1, 2)"),
      {{QStringLiteral("matricula"), matricula},
       {QStringLiteral("id"), id.IsNull() ? int64_t(0) : id.AsLargeInt()},
       {QStringLiteral("hierarquia"), hierarquia}});
  b.setOrderBy(QStringLiteral("p.id"));
  auto q = b.CreateQuery();
  if (q->IsEmpty()) return {};
  q->First();
  rtl::TStringList tipos;
  putTipoPessoa(tipos);
  const QChar cr(13);
  const QString tipo =
      core::getDescricao(q->FieldByName(QStringLiteral("tipoPessoa")).AsString().trimmed(), &tipos);
  return {QStringLiteral("Já existe um colaborador com esta matrícula:"),
          QStringLiteral(" ID: ") + q->FieldByName(QStringLiteral("id")).AsString() + cr +
              QStringLiteral(" Matrícula: ") + q->FieldByName(QStringLiteral("codigo")).AsString().trimmed() +
              cr + QStringLiteral(" Empresa: ") +
              q->FieldByName(QStringLiteral("codHierarquia")).AsString().trimmed() + QStringLiteral(" - ") +
              q->FieldByName(QStringLiteral("nomeHierarquia")).AsString().trimmed() + cr +
              QStringLiteral(" Tipo: ") + tipo + cr + QStringLiteral(" Nome: ") +
              q->FieldByName(QStringLiteral("nome")).AsString().trimmed() + cr};
}

bool TCriticasGeral::IsCategoriaESocialValida(const QString& categoria, rtl::TDateTime dataRef) {
  for (const FimCategoria& f : kFimCategorias)
    if (categoria == QLatin1String(f.categoria)) return dataRef <= rtl::EncodeDate(f.ano, f.mes, f.dia);
  return true;
}

bool TCriticasGeral::IsCategoriaCompativel(const QString& categoria, const QString& classificacao,
                                           const QString& tipoLotacao) {
  bool restrito = false;
  for (const RestricaoCategoria& r : tabelaA()) {
    if (!r.categorias.contains(categoria)) continue;
    const bool na = r.classificacoes.contains(classificacao);
    restrito = r.regra == Regra::Qualquer || (r.regra == Regra::Em ? na : !na);
    break;
  }
  if (!restrito) return true;
  for (const TiposLotacao& t : tabelaB())
    if (t.categorias.contains(categoria)) return t.tipos.contains(tipoLotacao);
  return false;
}

bool TCriticasGeral::IsCategoriaCompativeClasTribTpLot(const QString& categoria, int64_t idLotacao) const {
  core::TQueryBuilder b(QStringLiteral("lotacoes_tributarias"), QStringLiteral("l"), true);
  b.setFields(QStringLiteral("h.classificacaoTributaria, l.tipo"));
  b.addLeftJoin(QStringLiteral("hierarquias"), QStringLiteral("h"),
                QStringLiteral("h.codigo = l.codHierarquia"));
  b.addWhere(QStringLiteral("l.id = :id"), {{QStringLiteral("id"), idLotacao}});
  auto q = b.CreateQuery();
  QString classificacao, tipo;
  if (!q->IsEmpty()) {
    q->First();
    classificacao = q->Fields(0).AsString().trimmed();
    tipo = q->Fields(1).AsString().trimmed();
  }
  return IsCategoriaCompativel(categoria, classificacao, tipo);
}

void TCriticasGeral::ValidarPeriodoValidade(const QString& campoChave, const QString& quantidade) {
  int total = 0;
  if (!quantidade.trimmed().isEmpty()) {
    total = inteiroOuErro(quantidade);
  } else if (FieldExists(QStringLiteral("validadeesocial"))) {
    total = GetField(QStringLiteral("validadeesocial")).AsInteger();
  } else {
    const QString tabela = GetTabelaKelpo();
    if (tabela.isEmpty()) return;
    const QString chave = GetField(campoChave).AsString().trimmed();
    if (tabela.compare(u"hierarquias", Qt::CaseInsensitive) == 0 && chave.length() > 2) return;
    // Until the validity table is declared, no record has validity rows.
    if (!tabelaDoDicionario(QStringLiteral("esocial_validadeeventos"))) {
      total = 0;
    } else {
      core::TQueryBuilder b(QStringLiteral("esocial_validadeeventos"), QStringLiteral("v"), true);
      b.setFields(QStringLiteral("count(*)"));
      b.addWhere(QStringLiteral("v.tabela_kelpo = :tabela and v.chave_kelpo = :chave"),
                 {{QStringLiteral("tabela"), tabela}, {QStringLiteral("chave"), chave}});
      auto q = b.CreateQuery();
      total = int(q->Fields(0).AsLargeInt());
    }
  }
  if (total == 0)
    AddAdvertencia(QStringLiteral("validadeesocial"),
                   QStringLiteral("Na aba eSocial, nenhum registro foi selecionado ou incluído para envio"),
                   QStringLiteral("100"));
}

bool TCriticasGeral::isCodigoExiste(const QString& tabela, const QString& campo, int64_t id,
                                    const QString& valor) {
  core::TQueryBuilder b(tabela, QStringLiteral("t"), true);
  if (!b.getField(campo))
    throw core::EGeneralException(QStringLiteral("O campo \"%1\" solicitado não foi encontrado.").arg(campo));
  b.setFields(QStringLiteral("t.") + campo);
  b.addWhere(QStringLiteral("t.%1 = :valor").arg(campo), {{QStringLiteral("valor"), valor}});
  if (id != 0) b.addWhere(QStringLiteral("and t.id <> :id"), {{QStringLiteral("id"), id}});
  b.setLimit(1);
  return !b.CreateQuery()->IsEmpty();
}

// ---------------------------------------------------------------- output

namespace {

struct GrupoOcorrencias {
  QString nome;
  QStringList listas[3];
};

// Messages of the selected kinds: "Geral" straight into `topo`, every other
// group into its record, records in first-seen order.
void separar(const TCriticasGeral::TGrupos& grupos, TCriticaTipoSet tipos, QStringList topo[3],
             std::vector<GrupoOcorrencias>& outros) {
  for (const auto& grupo : grupos) {
    // Named, not bound: the search below captures the name.
    const QString& nome = grupo.first;
    const auto& g = grupo.second;
    QStringList* destino = topo;
    if (nome.trimmed().compare(kGeral, Qt::CaseInsensitive) != 0) {
      auto it = std::find_if(outros.begin(), outros.end(), [&](const GrupoOcorrencias& o) {
        return o.nome.trimmed().compare(nome.trimmed(), Qt::CaseInsensitive) == 0;
      });
      if (it == outros.end()) {
        outros.push_back({nome, {}});
        it = outros.end() - 1;
      }
      destino = it->listas;
    }
    for (TCriticaTipo t : {ctErro, ctCritica, ctAdvertencia})
      if (tipos & bitCritica(t))
        for (const TCriticaItem& i : g->Get(t)) destino[t] << i.ItemMessage();
  }
}

}  // namespace

void TCriticasGeral::Show(TCriticaTipoSet tipoOcorrencia) {
  QStringList topo[3];
  std::vector<GrupoOcorrencias> outros;
  separar(fGrupos, tipoOcorrencia, topo, outros);
  core::TListaOcorrencias listas[3];
  for (int t = 0; t < 3; ++t)
    for (const QString& s : topo[t]) listas[t].append({s, {}});
  for (const GrupoOcorrencias& o : outros)
    for (TCriticaTipo t : {ctErro, ctCritica, ctAdvertencia})
      if (!o.listas[t].isEmpty()) listas[t].append({o.nome, o.listas[t]});
  fValidResultOcorrencias = true;
  if (!listas[ctErro].isEmpty() || !listas[ctAdvertencia].isEmpty() || !listas[ctCritica].isEmpty())
    fValidResultOcorrencias =
        core::mostrarOcorrencias(&listas[ctErro], &listas[ctAdvertencia], &listas[ctCritica], GetID());
}

bool TCriticasGeral::GetOcorrencias(TCriticaTipoSet tipoOcorrencia, QStringList& erros,
                                    QStringList& advertencias, QStringList& criticas) const {
  QStringList topo[3];
  std::vector<GrupoOcorrencias> outros;
  separar(fGrupos, tipoOcorrencia, topo, outros);
  for (const GrupoOcorrencias& o : outros)
    for (int t = 0; t < 3; ++t) topo[t] += o.listas[t];
  erros = topo[ctErro];
  advertencias = topo[ctAdvertencia];
  criticas = topo[ctCritica];
  return !erros.isEmpty() || !advertencias.isEmpty() || !criticas.isEmpty();
}

void TCriticasGeral::LoadCriticas(const TAddCriticaEvent& pAddErro,
                                  const TAddCriticaEvent& pAddMensagem) const {
  for (const auto& [nome, g] : fGrupos) {
    if (pAddErro)
      for (const TCriticaItem& i : g->GetErros()) pAddErro(i.CodeMessage(), i.ItemMessage(), QString());
    if (pAddMensagem) {
      for (const TCriticaItem& i : g->GetCriticas())
        pAddMensagem(i.CodeMessage(), i.ItemMessage(), QString());
      for (const TCriticaItem& i : g->GetAdvertencias())
        pAddMensagem(i.CodeMessage(), i.ItemMessage(), QString());
    }
  }
}

// ---------------------------------------------------------------- conversion

std::unique_ptr<db::MemDataSet> TCriticasGeral::JSONToDataSet(const QString& tabela, const Json& value) {
  if (!value.is_object())
    throw core::EGeneralException(QStringLiteral("O registro de \"%1\" não é um objeto JSON.").arg(tabela));
  auto ds = std::make_unique<db::MemDataSet>();
  const core::TTabela* t = tabelaDoDicionario(tabela);
  if (!t) return ds;
  // The table's fields by lower-case name, read once: a person's record
  // carries hundreds of keys and the batch validation converts one per row.
  QHash<QString, const core::TCampo*> campos;
  for (const core::TCampo* c : t->getCampos()) campos.insert(c->getNome(true), c);
  std::set<QString> nomes;
  std::vector<QString> chaves;  // the field of each key, lower case; a repeated name writes again
  for (auto it = value.begin(); it != value.end(); ++it) {
    const QString chave = QString::fromStdString(it.key());
    const core::TCampo* c = campos.value(chave.toLower(), nullptr);
    QString nome = c ? c->getNome().toLower() : chave;
    chaves.push_back(nome.toLower());
    if (!nomes.insert(nome.toLower()).second) continue;
    if (c) {
      int tamanho = 0;
      const Tipo tipo = tipoDoCampo(*c, tamanho);
      ds->AddField(nome, tipo, tamanho);
    } else {
      // Sub-register arrays are kept as their JSON text.
      ds->AddField(nome, Tipo::String, it->is_array() ? 0 : 255);
    }
  }
  ds->CreateDataSet();
  if (value.empty()) return ds;
  QHash<QString, db::Field*> campoDe;
  for (int f = 0; f < ds->FieldCount(); ++f)
    campoDe.insert(ds->Fields(f).FieldName().toLower(), &ds->Fields(f));
  ds->Append();
  size_t i = 0;
  for (auto it = value.begin(); it != value.end(); ++it, ++i)
    if (db::Field* f = campoDe.value(chaves[i], nullptr)) preencher(*f, *it);
  ds->Post();
  return ds;
}

std::unique_ptr<db::MemDataSet> TCriticasGeral::JSONToDataSet(const QString& tabela,
                                                              const QString& pJsonArry) {
  auto ds = std::make_unique<db::MemDataSet>();
  Json lista = Json::array();
  if (!pJsonArry.trimmed().isEmpty()) {
    lista = Json::parse(pJsonArry.toStdString(), nullptr, false);
    if (lista.is_discarded() || !lista.is_array())
      throw core::EGeneralException(
          QStringLiteral("O conteúdo de \"%1\" não é uma lista JSON válida.").arg(tabela));
  }
  if (tabelaDoDicionario(tabela)) {
    core::TQueryBuilder b(tabela, QStringLiteral("t"), false);
    b.addWhere(QStringLiteral("1=2"));
    ds->CopyStructure(*b.CreateQuery());
  }
  ds->CreateDataSet();
  for (const Json& elemento : lista) {
    if (!elemento.is_object()) continue;
    ds->Append();
    for (auto it = elemento.begin(); it != elemento.end(); ++it) {
      // Keys that are no column of the table are left out.
      db::Field* f = ds->FindField(QString::fromStdString(it.key()));
      if (!f || it->is_null()) continue;
      preencher(*f, *it);
    }
    ds->Post();
  }
  return ds;
}

bool TCriticasGeral::TryStrDateToDateTime(const QString& strDate, rtl::TDateTime& resultDate) {
  static const QRegularExpression iso(QStringLiteral(
      R"(^([\+-]?\d{4}(?!\d{2}\b))((-?)((0[1-9]|1[0-2])(\3([12]\d|0[1-9]|3[01]))?|W([0-4]\d|5[0-2])(-?[1-7])?|(00[1-9]|0[1-9]\d|[12]\d{2}|3([0-5]\d|6[1-6])))([T\s]((([01]\d|2[0-3])((:?)[0-5]\d)?|24\:?00)([\.,]\d+(?!:))?)?(\17[0-5]\d([\.,]\d+)?)?([zZ]|([\+-])([01]\d|2[0-3]):?([0-5]\d)?)?)?)?$)"));
  resultDate = rtl::TDateTime();
  if (!iso.match(strDate).hasMatch()) return false;
  auto numero = [&](int inicio, int tamanho, bool& ok) { return strDate.mid(inicio, tamanho).toInt(&ok); };
  bool ok1 = false, ok2 = false, ok3 = false;
  const int ano = numero(0, 4, ok1), mes = numero(5, 2, ok2), dia = numero(8, 2, ok3);
  if (!ok1 || !ok2 || !ok3) return false;
  rtl::TDateTime data;
  if (!rtl::TryEncodeDate(ano, mes, dia, data)) return false;
  if (strDate.length() >= 11) {
    bool okH = false, okM = false, okS = false;
    const int h = numero(11, 2, okH), m = numero(14, 2, okM), s = numero(17, 2, okS);
    if (!okH || !okM || !okS || h > 23 || m > 59 || s > 59) return false;
    data = data + rtl::EncodeTime(h, m, s, 0).dayNumber();
  }
  resultDate = data;
  return true;
}

}  // namespace kelpo::ui
