// The validation business objects: each runs one register validator over the
// JSON record handed to it in "_form" and copies the validator's messages
// into its result (errors as errors, warnings and critiques as messages).
// Desktop register screens create them in-process through
// TApiBusinessCommons::Validate or directly.
#pragma once

#include "ui/api/ApiAbstractBusiness.h"
#include "ui/validation/uCriticasConstantes.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

namespace kelpo::ui {

class TCriticasGeral;

// The validation kind a person record asks for in "apivalidacao" (key read
// ignoring case, the last one wins): 0 register rules, 1 eSocial rules, any
// other number both. A record without the key is validated under both. A
// value that is not an integer raises the conversion error.
TValidacaoTipo tipoValidacaoDoRegistro(const nlohmann::ordered_json& form);

// Runs the validator that criarValidador builds over "_form".
class TApiValidacaoBusiness : public api::TApiAbstractBusiness {
 public:
  using Json = nlohmann::ordered_json;

 protected:
  void ExecValidation() override;
  virtual std::unique_ptr<TCriticasGeral> criarValidador(const Json& form) = 0;
  // The record's own form, an empty object when "_form" is missing.
  const Json& formulario() const;
};

// Person objects whose kind comes from the record's "apivalidacao".
class TApiValidarESocialEstagiarioBusiness : public TApiValidacaoBusiness {
 public:
  void setEfetivacaoCandidato(bool value) { fEfetivacaoCandidato = value; }

 protected:
  std::unique_ptr<TCriticasGeral> criarValidador(const Json& form) override;
  // Kept but not handed to the validator, as the employee object does.
  bool fEfetivacaoCandidato = false;
};

class TApiValidarESocialFuncionarioBusiness : public TApiValidacaoBusiness {
 public:
  void setEfetivacaoCandidato(bool value) { fEfetivacaoCandidato = value; }

 protected:
  std::unique_ptr<TCriticasGeral> criarValidador(const Json& form) override;
  bool fEfetivacaoCandidato = false;
};

class TApiValidarESocialEstatutarioBusiness : public TApiValidacaoBusiness {
 protected:
  std::unique_ptr<TCriticasGeral> criarValidador(const Json& form) override;
};

class TApiValidarESocialSocioDiretorBusiness : public TApiValidacaoBusiness {
 protected:
  std::unique_ptr<TCriticasGeral> criarValidador(const Json& form) override;
};

class TApiValidarESocialAutonomoBusiness : public TApiValidacaoBusiness {
 protected:
  std::unique_ptr<TCriticasGeral> criarValidador(const Json& form) override;
};

class TApiValidarESocialPensionistaBusiness : public TApiValidacaoBusiness {
 protected:
  std::unique_ptr<TCriticasGeral> criarValidador(const Json& form) override;
};

class TApiValidarESocialServidorAposentadoBusiness : public TApiValidacaoBusiness {
 protected:
  std::unique_ptr<TCriticasGeral> criarValidador(const Json& form) override;
};

// Fixed kinds.
class TApiValidarESocialColaboradorBusiness : public TApiValidacaoBusiness {
 protected:
  std::unique_ptr<TCriticasGeral> criarValidador(const Json& form) override;
};

class TApiValidarESocialAfastamentoTemporario : public TApiValidacaoBusiness {
 protected:
  std::unique_ptr<TCriticasGeral> criarValidador(const Json& form) override;
};

// Routine and table come as the parameters "rotina" and "tabela".
class TApiValidarEsocialExclusaoS3000 : public TApiValidacaoBusiness {
 protected:
  std::unique_ptr<TCriticasGeral> criarValidador(const Json& form) override;
};

// The call to intermittent work: no authorisation step; its answer is the
// business's status and Boolean result.
class TApieSocialValidarContratoTrabalho : public api::TApiAbstractBusiness {
 public:
  using Json = nlohmann::ordered_json;

 protected:
  void PrepareBusiness() override;
  void ExecValidation() override;
  void ExecMethod() override;

 private:
  Json fDataForm = Json::object();
  bool fValido = false;
};

}  // namespace kelpo::ui
