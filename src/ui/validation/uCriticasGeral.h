// Base of every register validator: reads the record (a caller's dataset or
// one built from a JSON record), keeps the routine's settings and required
// fields, collects errors, warnings and critiques per field and per form tab,
// offers the eSocial checks several validators share, and hands the messages
// out (the occurrence dialog through the thread's interaction, callbacks,
// text lists). Validators never write to the database.
#pragma once

#include "ui/validation/uCriticasConstantes.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace kelpo::db {
class DataSet;
class Field;
class MemDataSet;
class Query;
}  // namespace kelpo::db

namespace kelpo::rtl {
class TDateTime;
}

namespace kelpo::ui {

class TCriticaItem {
 public:
  TCriticaItem(const QString& fieldName, const QString& itemMessage, const QString& codeMessage)
      : fFieldName(fieldName), fItemMessage(itemMessage), fCodeMessage(codeMessage) {}
  const QString& FieldName() const { return fFieldName; }
  const QString& ItemMessage() const { return fItemMessage; }
  const QString& CodeMessage() const { return fCodeMessage; }
  void SetFieldName(const QString& v) { fFieldName = v; }
  void SetItemMessage(const QString& v) { fItemMessage = v; }
  void SetCodeMessage(const QString& v) { fCodeMessage = v; }

 private:
  QString fFieldName;
  QString fItemMessage;
  QString fCodeMessage;
};

// The messages of one group (form tab), each kind in insertion order.
class TCriticaGrupo {
 public:
  void AddErro(const QString& field, const QString& value, const QString& code = {});
  void AddAdvertencia(const QString& field, const QString& value, const QString& code = {});
  void AddCritica(const QString& field, const QString& value, const QString& code = {});
  const std::vector<TCriticaItem>& GetErros() const { return fListaErro; }
  const std::vector<TCriticaItem>& GetAdvertencias() const { return fListaAdvertencia; }
  const std::vector<TCriticaItem>& GetCriticas() const { return fListaCritica; }
  const std::vector<TCriticaItem>& Get(TCriticaTipo tipo) const;
  void Clear();

 private:
  std::vector<TCriticaItem> fListaErro;
  std::vector<TCriticaItem> fListaAdvertencia;
  std::vector<TCriticaItem> fListaCritica;
};

class TCriticasGeral {
 public:
  using Json = nlohmann::ordered_json;
  // Groups in first-seen order.
  using TGrupos = std::vector<std::pair<QString, std::unique_ptr<TCriticaGrupo>>>;

  // A caller's dataset positioned on the record; `tabela` is the table it
  // stands for (empty turns off the checks that need the table name).
  TCriticasGeral(const QString& rotina, db::DataSet* dataset, const QString& tabela = {});
  // The record built from a JSON record of the dictionary table `tabela`.
  TCriticasGeral(const QString& rotina, const QString& tabela, const Json& json);
  virtual ~TCriticasGeral();
  TCriticasGeral(const TCriticasGeral&) = delete;
  TCriticasGeral& operator=(const TCriticasGeral&) = delete;

  virtual QString GetID() const = 0;
  // True when nothing of any kind was collected; subclasses run their rules
  // first and end with this answer.
  virtual bool Validate();

  // Record.
  void SetDataSet(db::DataSet* dataset, const QString& tabela = {});
  virtual void SetDataSet(const QString& tabela, const Json& json);
  db::DataSet* GetDataSet() const { return fDataSet; }
  bool FieldExists(const QString& nome) const;
  // "O campo "%s" solicitado não foi encontrado." when the record lacks it.
  db::Field& GetField(const QString& nome) const;
  // The trimmed text of a field; a field the record lacks reads as empty.
  QString GetTexto(const QString& nome) const;
  // Missing fields are not empty; null is empty for every kind.
  bool IsEmpty(const QString& nome, TCriticaCampo tipo) const;
  int GetDSState() const;
  bool StateIsInsert() const;
  bool StateIsEdit() const;
  bool isFromDataset() const { return !fSourceFromJSON; }
  QString GetRotina() const { return fRotina.trimmed(); }
  QString GetTabelaKelpo() const { return fTabela; }
  bool IsClassName(const QString& value) const;
  bool IsEmpresaPublica() const;

  void SetModoHistorico(db::DataSet* dataset, const QString& processo, int mes, int ano);
  void SetModoHistorico(const QString& processo, int mes, int ano) {
    SetModoHistorico(nullptr, processo, mes, ano);
  }
  bool IsModoHistorico() const { return fValidacaoHistorica; }
  int GetMesHistorico() const { return fMesHistorico; }
  int GetAnoHistorico() const { return fAnoHistorico; }
  QString GetProcessoHistorico() const { return fProcessoHistorico; }

  // Messages. Coded adders drop a message whose field already has an error
  // (errors) or any message (warnings, critiques); uncoded ones always add.
  void AddErro(const QString& field, const QString& value);
  void AddErro(const QString& field, const QString& value, const QString& code);
  void AddAdvertencia(const QString& field, const QString& value);
  void AddAdvertencia(const QString& field, const QString& value, const QString& code);
  void AddCritica(const QString& field, const QString& value);
  void AddCritica(const QString& field, const QString& value, const QString& code);
  void AddRelacaoGrupoCampo(const QString& grupo, const QString& campo);
  TCriticaGrupo* GetGrupo(const QString& nome, bool adicionarGrupo);
  const TGrupos& GetGrupos() const { return fGrupos; }
  bool HasErros(const QString& campo = {}) const;
  bool HasAdvertencias(const QString& campo = {}) const;
  bool HasCriticas(const QString& campo = {}) const;
  bool HasOcorrencias(const QString& campo = {}) const;
  bool IsCampoObrigatorio(const QString& campo) const;
  bool isDeveValidar(const QString& campo) const;
  bool CampoValido(const QString& pCampo) const;
  void LoadErros(const QString& campo, const QStringList& lista, const QString& codigo);
  void LoadAdvertencias(const QString& campo, const QStringList& lista, const QString& codigo);
  // Drops the groups and their messages; settings, required fields and the
  // relation stay.
  void Clear();

  // Named checks.
  void AddValidacao(const QString& id, TCriticaValidacao value);
  bool HasValidacao(const QString& id) const;
  bool DoValidacao(const QString& id) const;

  // Settings rows; null when the row was not loaded or lacks the column.
  db::Field* GetParametroGeralFolha(const QString& nome) const;
  db::Field* GetParametroGeralPonto(const QString& nome) const;
  db::Field* GetConfiguracaoKelpo(const QString& nome) const;
  db::Field* GetConfiguracaoPortal(const QString& nome) const;
  bool HasParametrosGeraisFolha() const;
  bool HasParametrosGeraisPonto() const;
  bool HasConfiguracoesKelpo() const;
  bool HasConfiguracoesPortal() const;
  const QStringList& GetCamposObrigatorios() const { return fCamposObrigatorios; }

  void ValidarCamposObrigatorios() { ValidarCamposObrigatorios(QString(), {}); }
  void ValidarCamposObrigatorios(const QString& tabela, const QStringList& camposIgnorados);

  // Shared eSocial checks.
  QStringList ValidarMatriculaESocial(const QString& matricula_esocial = {});
  static bool IsCategoriaESocialValida(const QString& categoria, rtl::TDateTime dataRef);
  bool IsCategoriaCompativeClasTribTpLot(const QString& categoria, int64_t idLotacao) const;
  // The pure half of the check above: the category against the employer's
  // classification and the lotation's type.
  static bool IsCategoriaCompativel(const QString& categoria, const QString& classificacao,
                                    const QString& tipoLotacao);
  void ValidarPeriodoValidade(const QString& campoChave, const QString& quantidade = {});
  static bool isCodigoExiste(const QString& tabela, const QString& campo, int64_t id, const QString& valor);
  db::DataSet* GetDataSetValidades() const;

  // Output.
  void Show(TCriticaTipoSet tipoOcorrencia = ctTodos);
  bool IsFormCancelado() const { return !fValidResultOcorrencias; }
  void LoadCriticas(const TAddCriticaEvent& pAddErro, const TAddCriticaEvent& pAddMensagem) const;
  bool GetOcorrencias(TCriticaTipoSet tipoOcorrencia, QStringList& erros, QStringList& advertencias,
                      QStringList& criticas) const;

  // Conversion.
  static std::unique_ptr<db::MemDataSet> JSONToDataSet(const QString& tabela, const Json& value);
  static std::unique_ptr<db::MemDataSet> JSONToDataSet(const QString& tabela, const QString& pJsonArry);
  static bool TryStrDateToDateTime(const QString& strDate, rtl::TDateTime& resultDate);

 protected:
  // The subclass relates each field to its tab with AddRelacaoGrupoCampo;
  // asked once, when the first message is filed.
  virtual void LoadRelacaoGrupoCampo() = 0;

  // Shorthands of the rules: "livre" is not required and without a message
  // yet; "limpo" without a message; "emBranco" missing or empty by its kind.
  bool livre(const QString& campo) const { return isDeveValidar(campo); }
  bool limpo(const QString& campo) const { return !HasOcorrencias(campo); }
  bool emBranco(const QString& campo, TCriticaCampo tipo = ccTexto) const {
    return !FieldExists(campo) || IsEmpty(campo, tipo);
  }
  // The field's value as a date: a date field's value, an ISO or "dd/mm/yyyy"
  // text read; day 0 when missing, null or not a date.
  rtl::TDateTime GetData(const QString& campo) const;
  // The field's value as a number: 0 when missing, null or not a number.
  double GetNumero(const QString& campo) const;
  // The field's value read as a number; false when missing, null or not a number.
  bool LerNumero(const QString& campo, double& valor) const;

 private:
  void iniciar(db::DataSet* dataset);
  void lerEstadoJson(const Json& json);
  void lerModoHistorico(const Json& json);
  void adicionar(TCriticaTipo tipo, const QString& field, const QString& value, const QString* code);
  bool temItem(TCriticaTipo tipo, const QString& campo) const;
  QString grupoDoCampo(const QString& campo);
  void carregarValidades();

  db::DataSet* fDataSet = nullptr;
  std::unique_ptr<db::MemDataSet> fDataSetProprio;
  QString fTabela;
  QString fRotina;
  std::unique_ptr<db::Query> fParametrosGeraisFolha, fParametrosGeraisPonto, fConfiguracoesKelpo,
      fConfiguracoesPortal;
  TGrupos fGrupos;
  std::map<QString, TCriticaValidacao> fValidacoes;
  QStringList fCamposObrigatorios;
  bool fValidacaoHistorica = false;
  int16_t fMesHistorico = 0;
  uint16_t fAnoHistorico = 0;
  QString fProcessoHistorico;
  bool fValidResultOcorrencias = true;
  bool fSourceFromJSON = false;
  int fSourceStateJSON = 1;                                // dsBrowse
  std::vector<std::pair<QString, QString>> fCamposGrupos;  // group, field
  bool fRelacaoCarregada = false;
  std::unique_ptr<db::MemDataSet> fDataSetValidades;
};

}  // namespace kelpo::ui
